#include "orvanta/modules/airfoil_box_pages.h"

#include "orvanta/modules/naca_macron.h"
#include "orvanta/modules/solid_rect_page_lines.h"

namespace orvanta {
namespace {

using namespace page_lines;

void add_profile_and_box(Page& page, const NacaBoxResults& r) {
  const SegmentGeometry& g = r.geom;
  page.push_back(section("1) Izabrani aeroprofil i položaj kutije", 3));
  page.push_back(plain("Porodica = " + r.inputs.text("naca_family") + "; oznaka = NACA " + r.inputs.text("naca_code")));
  page.push_back(plain("Prednja ramenjača x1/c = " + fix(r.inputs.number("x_front"), 4) +
                       "; zadnja ramenjača x2/c = " + fix(r.inputs.number("x_rear"), 4)));
  page.push_back(plain("l_box/l = x2/c - x1/c = " + fix(r.box_ratio, 6) + ";  l_box,char = " + fix(r.l_box_char, 6) +
                       " m"));
  page.push_back(plain(A_bar + "_cell = " + fix(g.Abar, 8) + "; " + L_bar + "_gornja = " + fix(g.L_upper, 6) + "; " +
                       L_bar + "_donja = " + fix(g.L_lower, 6)));
  page.push_back(plain("hbar_prednji = " + fix(g.h_front, 6) + "; hbar_zadnji = " + fix(g.h_rear, 6)));
  page.push_back(empty());
}

void add_cell(Page& page, const NacaBoxResults& r) {
  page.push_back(section("2) Tankozidna zatvorena Torziona kutija unutar aeroprofila", 3));
  page.push_back(formula("J(y) = 4 A_cell(y)^2 / [h1(y)/t1 + L_g(y)/t2 + h2(y)/t3 + L_d(y)/t4]"));
  page.push_back(plain("delta_coeff = hbar1/t1 + " + L_bar + "_g/t2 + hbar2/t3 + " + L_bar +
                       "_d/t4 = " + fix(r.delta_coeff, 6)));
  page.push_back(plain("J(y) = " + fix(r.J_coeff, 10) + "  *  l(y)^3 [m^4]"));
  page.push_back(empty());
}

void add_divergence(Page& page, const NacaBoxResults& r) {
  page.push_back(section("3) Torziona krutost i brzina divergencije", 3));
  page.push_back(plain("l(y)=l_s-k * y = " + fix(r.inputs.number("ls"), 6) + " - " + fix(r.k, 6) + "y"));
  page.push_back(plain("y_char = " + fix(r.y_char, 6) + " m;  l_char = " + fix(r.l_char, 6) + " m"));
  page.push_back(plain("Cthetatheta = " + fix(r.C_theta_theta, 3) + " N * m/rad"));
  page.push_back(plain("dC_z/dalpha = " + fix(r.dCz_dalpha, 6) + " 1/rad;  e * l = " + fix(r.el, 6) + " m"));
  page.push_back(emphasis("V_D bez korekcije = " + fix(r.V_div, 3) + " m/s = " + fix(r.V_div_kmh, 3) + " km/h"));
  page.push_back(plain("gamma = " + fix(r.gamma, 3) + ";  Cthetatheta,korr = " + fix(r.C_theta_theta_corr, 3) +
                       " N * m/rad"));
  page.push_back(
      warning("V_D sa korekcijom = " + fix(r.V_div_corr, 3) + " m/s = " + fix(r.V_div_corr_kmh, 3) + " km/h"));
  page.push_back(empty());
}

void add_wall_mass(Page& page, const NacaBoxResults& r) {
  page.push_back(section("4) Procena mase zidova Torzione kutije", 3));
  // The wall area scales with the chord, so the volume integrates l(y), not its square.
  page.push_back(plain("V = 2 * skin_coeff * integrall(y)dy = " + fix(r.volume_total, 6) + " m^3"));
  page.push_back(emphasis("m = rho_m * V = " + fix(r.mass_wing, 3) + " kg"));
}

}  // namespace

Page airfoil_box_results_page(const NacaBoxResults& r) {
  Page page;
  page.push_back(page_title("PRORAČUN BRZINE DIVERGENCIJE - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA", 4));
  add_profile_and_box(page, r);
  add_cell(page, r);
  add_divergence(page, r);
  add_wall_mass(page, r);
  return page;
}

Page airfoil_box_info_page() {
  return {
      page_title("INFO - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA", 6),
      plain("Ovaj modul je realističniji model krilnog preseka: zatvorena ćelija nije ceo aeroprofil, već Torziona "
            "kutija omeđena prednjim i zadnjim zidom, dok gornja i donja oplata prate izabrani NACA profil."),
      empty(),
      section("Geometrija", 4),
      plain("Korisnik bira NACA 4 ili NACA 5 profil i položaje prednje i zadnje ramenjače x1/c i x2/c. Program "
            "numerički uzima deo gornje i donje površine između ta dva položaja."),
      formula("Za jediničnu tetivu računaju se: " + A_bar + "_cell, " + L_bar + "_gornja, " + L_bar +
              "_donja, hbar1 i hbar2. Za lokalnu tetivu važi A_cell(y)=" + A_bar + "_cell * l(y)^2 i ds=l(y) * d" +
              s_bar + "."),
      formula("Aerodinamički moment i dalje koristi celu lokalnu tetivu l_char, dok se torziona ćelija računa samo "
              "između ramenjača x1/c i x2/c."),
      empty(),
      section("Torziona konstanta", 4),
      formula("J(y)=4A_cell(y)^2/delta(y)"),
      formula("delta(y)=h1(y)/t1 + L_g(y)/t2 + h2(y)/t3 + L_d(y)/t4"),
      plain("Zbog skaliranja po tetivi dobija se J(y)=J_coeff * l(y)^3, što omogućava isti integral duž poluraspona "
            "kao kod pravougaone Torzione kutije."),
  };
}

}  // namespace orvanta
