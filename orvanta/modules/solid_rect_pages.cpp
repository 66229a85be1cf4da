#include "orvanta/modules/solid_rect_pages.h"

#include "orvanta/modules/solid_rect_page_lines.h"

namespace orvanta {
namespace {

using namespace page_lines;

void add_inputs(Page& page, const Inputs& in) {
  page.push_back(section("1) Ulazne veličine", 3));
  // The class has no unit, so its line ends in the blank that precedes a unit elsewhere.
  page.push_back(plain("Klasa aviona = " + in.text("aircraft_class") + " "));
  page.push_back(plain("C_z = " + num(in.number("cz")) + " [-]"));
  page.push_back(plain("alpha = " + num(in.number("alpha_deg")) + " [deg]"));
  page.push_back(plain("S = " + num(in.number("S")) + " [m^2]"));
  page.push_back(plain("b = " + num(in.number("b")) + " [m]"));
  page.push_back(plain("l_s = " + num(in.number("ls")) + " [m]"));
  page.push_back(plain("l_n = " + num(in.number("ln")) + " [m]"));
  page.push_back(plain("hbar = " + num(in.number("kh")) + " [-]"));
  page.push_back(plain("G = " + num(in.number("G")) + " [N/m^2]"));
  page.push_back(plain("rho_m = " + num(in.number("rho_m")) + " [kg/m^3]"));
  page.push_back(plain("rho = " + num(in.number("rho")) + " [kg/m^3]"));
  page.push_back(plain("eta = " + num(in.number("eta")) + " [-]"));
  page.push_back(plain("e = " + num(in.number("e_rel")) + " [-]"));
  page.push_back(empty());
}

void add_section_model(Page& page, const SolidRectResults& r) {
  page.push_back(section("2) Model punog pravougaonog preseka", 3));
  page.push_back(plain("h(y)=hbar * l(y),  l(y)=l_s-k * y"));
  page.push_back(formula("J(y)=l(y) * h(y)^3 * [1/3-0.21 * h/l * (1-h^4/(12l^4))]"));
  page.push_back(
      plain("Za h/l=hbar=" + fix(r.inputs.number("kh"), 6) + ": faktor = " + fix(r.rect_factor, 8)));
  page.push_back(plain("J(y) = " + fix(r.J_coeff, 10) + "  *  l(y)^4 [m^4]"));
  page.push_back(empty());
}

void add_stiffness(Page& page, const SolidRectResults& r) {
  page.push_back(section("3) Karakteristični presek i torziona krutost", 3));
  page.push_back(plain("y_char = eta * b/2 = " + fix(r.y_char, 6) + " m"));
  page.push_back(plain("l_char = " + fix(r.l_char, 6) + " m"));
  page.push_back(plain("1/Cthetatheta = integraldy/(GJ)  -> integral = " + fix(r.integral_value, 6)));
  page.push_back(plain("Cthetatheta = G/integral = " + fix(r.C_theta_theta, 3) + " N * m/rad"));
  page.push_back(empty());
}

void add_divergence(Page& page, const SolidRectResults& r) {
  page.push_back(section("4) Brzina divergencije", 3));
  page.push_back(plain("dC_z/dalpha = " + fix(r.dCz_dalpha, 6) + " 1/rad"));
  page.push_back(plain("e * l = " + fix(r.el, 6) + " m"));
  page.push_back(emphasis("V_D bez korekcije = " + fix(r.V_div, 3) + " m/s = " + fix(r.V_div_kmh, 3) + " km/h"));
  page.push_back(plain("gamma = " + fix(r.gamma, 3) +
                       ";  Cthetatheta,korr=Cthetatheta/gamma = " + fix(r.C_theta_theta_corr, 3) + " N * m/rad"));
  page.push_back(
      warning("V_D sa korekcijom = " + fix(r.V_div_corr, 3) + " m/s = " + fix(r.V_div_corr_kmh, 3) + " km/h"));
  page.push_back(empty());
}

void add_mass(Page& page, const SolidRectResults& r) {
  page.push_back(section("5) Masa punog pravougaonog krila", 3));
  page.push_back(plain("V = 2 * integral h(y)l(y)dy = 2 * hbar * integrall(y)^2dy = " + fix(r.volume_total, 6) +
                       " m^3"));
  page.push_back(emphasis("m = rho_m * V = " + fix(r.mass_wing, 3) + " kg"));
}

}  // namespace

Page solid_rect_results_page(const SolidRectResults& r) {
  Page page;
  page.push_back(page_title("PRORAČUN BRZINE DIVERGENCIJE - PUNI PRAVOUGAONI PRESEK", 4));
  add_inputs(page, r.inputs);
  add_section_model(page, r);
  add_stiffness(page, r);
  add_divergence(page, r);
  add_mass(page, r);
  return page;
}

Page solid_rect_info_page() {
  return {
      page_title("INFO - PUNI PRAVOUGAONI PRESEK", 6),
      plain("Ovaj modul koristi isti aeroelastični izraz za brzinu divergencije kao modul za Torziona kutija, "
            "ali umesto tankozidnog zatvorenog preseka koristi Saint-Venantovu aproksimaciju torzione konstante "
            "punog pravougaonog preseka."),
      empty(),
      section("Osnovne relacije", 4),
      formula("l(y)=l_s-k * y,  h(y)=hbar * l(y)"),
      formula("J(y)=l(y) * h(y)^3 * [1/3-0.21 * h/l * (1-h^4/(12l^4))]"),
      formula("1/Cthetatheta=integraldy/(GJ(y))"),
      formula("V_D=sqrt(2Cthetatheta/[rho(dC_z/dalpha)S e l])"),
      plain("Korekcija po klasi aviona je ista: Cthetatheta,korr=Cthetatheta/gamma i V_D,korr=V_D/sqrt(gamma)."),
      empty(),
      section("Napomena", 4),
      plain("Puni pravougaoni presek je idealizovan model. U realnom krilu masa i krutost punog preseka mogu biti "
            "nerealno velike u odnosu na tankozidna Torziona kutija, ali je model koristan za poređenje uticaja "
            "idealizacije preseka na V_D."),
  };
}

}  // namespace orvanta
