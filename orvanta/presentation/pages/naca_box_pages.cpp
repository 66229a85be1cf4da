#include "orvanta/presentation/pages/naca_box_pages.h"

#include "orvanta/presentation/pages/page_builder.h"
#include "orvanta/presentation/pages/page_values.h"

// \u0100 is Ā, one precomposed letter: a combining macron after A stands
// apart from it in the PDF font. L\u0304 and s\u0304 are L̄ and s̄, letters with the
// combining macron, which have no precomposed form.

namespace orvanta {

using line_styles::emphasis;
using line_styles::formula;
using line_styles::info_section;
using line_styles::info_title;
using line_styles::module_step_title;
using line_styles::page_title;
using line_styles::warning;

Page naca_box_results_page(const NacaBoxResults& results) {
  PageValues values = page_values_of(results);
  add_page_values(values, geometry_fields(results.geom), "geom");
  PageBuilder p(values);
  p.line("PRORAČUN BRZINE DIVERGENCIJE - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA", page_title);
  p.line("1) Izabrani aeroprofil i položaj kutije", module_step_title);
  p.line("Porodica = {naca_family}; oznaka = NACA {naca_code}");
  p.line("Prednja ramenjača x1/c = {x_front:f4}; zadnja ramenjača x2/c = {x_rear:f4}");
  p.line("l_box/l = x2/c - x1/c = {box_ratio:f6};  l_box,char = {l_box_char:f6} m");
  p.line("\u0100_cell = {geom.Abar:f8}; L\u0304_gornja = {geom.L_upper:f6}; L\u0304_donja = {geom.L_lower:f6}");
  p.line("hbar_prednji = {geom.h_front:f6}; hbar_zadnji = {geom.h_rear:f6}");
  p.empty();

  p.line("2) Tankozidna zatvorena Torziona kutija unutar aeroprofila", module_step_title);
  p.line("J(y) = 4 A_cell(y)^2 / [h1(y)/t1 + L_g(y)/t2 + h2(y)/t3 + L_d(y)/t4]", formula);
  p.line("delta_coeff = hbar1/t1 + L\u0304_g/t2 + hbar2/t3 + L\u0304_d/t4 = {delta_coeff:f6}");
  p.line("J(y) = {J_coeff:f10}  *  l(y)^3 [m^4]");
  p.empty();

  p.line("3) Torziona krutost i brzina divergencije", module_step_title);
  p.line("l(y)=l_s-k * y = {ls:f6} - {k:f6}y");
  p.line("y_char = {y_char:f6} m;  l_char = {l_char:f6} m");
  p.line("Cthetatheta = {C_theta_theta:f3} N * m/rad");
  p.line("dC_z/dalpha = {dCz_dalpha:f6} 1/rad;  e * l = {el:f6} m");
  p.line("V_D bez korekcije = {V_div:f3} m/s = {V_div_kmh:f3} km/h", emphasis);
  p.line("gamma = {gamma:f3};  Cthetatheta,korr = {C_theta_theta_corr:f3} N * m/rad");
  p.line("V_D sa korekcijom = {V_div_corr:f3} m/s = {V_div_corr_kmh:f3} km/h", warning);
  p.empty();

  p.line("4) Procena mase zidova Torzione kutije", module_step_title);
  // The wall area scales with the chord, so the volume integrates l(y), not its square.
  p.line("V = 2 * skin_coeff * integrall(y)dy = {volume_total:f6} m^3");
  p.line("m = rho_m * V = {mass_wing:f3} kg", emphasis);
  return p.take();
}

Page naca_box_info_page() {
  PageBuilder p;
  p.line("INFO - TORZIONA KUTIJA AEROPROFILSKOG PRESEKA", info_title);
  p.line(
      "Ovaj modul je realističniji model krilnog preseka: zatvorena ćelija nije ceo aeroprofil, već Torziona "
      "kutija omeđena prednjim i zadnjim zidom, dok gornja i donja oplata prate izabrani NACA profil.");
  p.empty();
  p.line("Geometrija", info_section);
  p.line(
      "Korisnik bira NACA 4 ili NACA 5 profil i položaje prednje i zadnje ramenjače x1/c i x2/c. Program "
      "numerički uzima deo gornje i donje površine između ta dva položaja.");
  p.line(
      "Za jediničnu tetivu računaju se: \u0100_cell, L\u0304_gornja, L\u0304_donja, hbar1 i hbar2. Za lokalnu "
      "tetivu važi A_cell(y)=\u0100_cell * l(y)^2 i ds=l(y) * ds\u0304.",
      formula);
  p.line(
      "Aerodinamički moment i dalje koristi celu lokalnu tetivu l_char, dok se torziona ćelija računa samo "
      "između ramenjača x1/c i x2/c.",
      formula);
  p.empty();
  p.line("Torziona konstanta", info_section);
  p.line("J(y)=4A_cell(y)^2/delta(y)", formula);
  p.line("delta(y)=h1(y)/t1 + L_g(y)/t2 + h2(y)/t3 + L_d(y)/t4", formula);
  p.line(
      "Zbog skaliranja po tetivi dobija se J(y)=J_coeff * l(y)^3, što omogućava isti integral duž poluraspona "
      "kao kod pravougaone Torzione kutije.");
  return p.take();
}

}  // namespace orvanta
