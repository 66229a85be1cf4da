#include "orvanta/presentation/pages/full_naca_pages.h"

#include "orvanta/presentation/pages/page_builder.h"
#include "orvanta/presentation/pages/page_values.h"

// \u0100 is Ā, one precomposed letter: a combining macron after A stands
// apart from it in the PDF font.

namespace orvanta {

using line_styles::emphasis;
using line_styles::formula;
using line_styles::info_section;
using line_styles::info_title;
using line_styles::module_step_title;
using line_styles::page_title;
using line_styles::warning;

namespace {

PageValues values_of(const FullNacaResults& r) {
  PageValues values = page_values_of(r);
  add_page_values(values, geometry_fields(r.geom), "geom");
  return values;
}

}  // namespace

Page full_naca_results_page(const FullNacaResults& results) {
  const PageValues values = values_of(results);
  PageBuilder p(values);
  p.line("PRORAČUN BRZINE DIVERGENCIJE - PUNI AEROPROFIL NACA", page_title);
  p.line("1) Izabrani aeroprofil", module_step_title);
  p.line("Porodica = {naca_family}; oznaka = NACA {naca_code}");
  p.line("\u0100 = {geom.Abar:f8}; h/c = {geom.h_rel:f6}; b_eff/c = \u0100/(h/c) = {b_eff_rel:f6}");
  p.empty();

  p.line("2) Puni NACA presek - geometrija iz profila", module_step_title);
  p.line("Površina i maksimalna debljina punog preseka određuju se direktno iz NACA koordinata.", formula);
  p.line("A_char = \u0100 * l_char^2 = {Abar:f8}  *  {l_char:f6}^2 = {A_char:f8} [m^2]");
  p.line("h_char = (h/c) * l_char = {h_rel:f6}  *  {l_char:f6} = {h_char:f8} [m]");
  p.line("b_eff,char = (\u0100/(h/c)) * l_char = {b_eff_rel:f6}  *  {l_char:f6} = {b_eff_char:f8} [m]");
  p.empty();

  p.line("3) Saint-Venant torziona konstanta ekvivalentnog punog preseka", module_step_title);
  p.line("J(y)=a(y) * b(y)^3 * [1/3-0.21 * b/a * (1-(b/a)^4/12)],  a >= b", formula);
  p.line("b/a = {solid_ratio:f6}");
  p.line("f_J = {rect_factor:f8}");
  p.line("J(y) = {J_coeff:f10}  *  l(y)^4 [m^4]");
  p.line("J_char = {J_char:e10} [m^4]");
  p.empty();

  p.line("4) Torziona krutost i brzina divergencije", module_step_title);
  p.line("l(y)=l_s-k * y = {ls:f6} - {k:f6}y");
  p.line("y_char = {y_char:f6} m;  l_char = {l_char:f6} m");
  p.line("I = integraldy/J(y) = {integral_value:f6}");
  p.line("Cthetatheta = G/I = {C_theta_theta:f3} N * m/rad");
  p.line("dC_z/dalpha = {dCz_dalpha:f6} 1/rad;  e * l = {el:f6} m");
  p.line("V_D bez korekcije = {V_div:f3} m/s = {V_div_kmh:f3} km/h", emphasis);
  p.line("gamma = {gamma:f3};  Cthetatheta,korr = {C_theta_theta_corr:f3} N * m/rad");
  p.line("V_D sa korekcijom = {V_div_corr:f3} m/s = {V_div_corr_kmh:f3} km/h", warning);
  p.empty();

  p.line("5) Procena mase punog aeroprofila", module_step_title);
  p.line("V = 2 * \u0100 * integrall(y)^2dy", formula);
  p.line("V = {volume_total:f6} m^3");
  p.line("m = rho_m * V = {mass_wing:f3} kg", emphasis);
  return p.take();
}

Page full_naca_info_page() {
  PageBuilder p;
  p.line("INFO - PUNI AEROPROFIL NACA 4/5", info_title);
  p.line(
      "Ovaj modul računa brzinu divergencije za puni aeroprofil. Korisnik bira NACA 4 ili NACA 5 profil, a "
      "geometrija preseka se određuje direktno iz NACA koordinata i lokalne tetive.");
  p.empty();
  p.line("Osnovna ideja", info_section);
  p.line(
      "Za jediničnu tetivu program numerički računa površinu profila \u0100 i maksimalnu debljinu h/c. Zbog "
      "toga više nisu potrebni unosi za prednje zatvaranje, gornju oplatu, zadnje zatvaranje i donju oplatu.");
  p.line(
      "Puni NACA presek se zatim aproksimira ekvivalentnim punim pravougaonim presekom iste površine i "
      "maksimalne debljine.",
      formula);
  p.line("A(y)=\u0100 * l(y)^2,  h(y)=(h/c) * l(y),  b_eff(y)=A(y)/h(y)", formula);
  p.line("J(y)=J_coeff * l(y)^4", formula);
  p.empty();
  p.line("Torziona krutost", info_section);
  p.line(
      "Integralni model je isti kao kod punog pravougaonog preseka: 1/Cthetatheta=integraldy/(GJ(y)). Pošto je "
      "J(y) proporcionalno l(y)^4, dobija se integral sa članom 1/l(y)^4.");
  p.empty();
  p.line("Napomena", info_section);
  p.line(
      "Ovo je preliminarni inženjerski model punog profila. Za realna krila i stabilizatore sa oplatama i "
      "ramenjačama treba koristiti module Torziona kutija ili Torziona kutija NACA aeroprofil.");
  return p.take();
}

}  // namespace orvanta
