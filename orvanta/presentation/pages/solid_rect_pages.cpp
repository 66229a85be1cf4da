#include "orvanta/presentation/pages/solid_rect_pages.h"

#include "orvanta/presentation/pages/page_builder.h"
#include "orvanta/presentation/pages/page_values.h"

namespace orvanta {

using line_styles::emphasis;
using line_styles::formula;
using line_styles::info_section;
using line_styles::info_title;
using line_styles::module_step_title;
using line_styles::page_title;
using line_styles::warning;

Page solid_rect_results_page(const SolidRectResults& results) {
  const PageValues values = page_values_of(results);
  PageBuilder p(values);
  p.line("PRORAČUN BRZINE DIVERGENCIJE - PUNI PRAVOUGAONI PRESEK", page_title);
  p.line("1) Ulazne veličine", module_step_title);
  // The class has no unit, so its line ends in the blank that precedes a unit elsewhere.
  p.line("Klasa aviona = {aircraft_class} ");
  p.line("C_z = {cz} [-]");
  p.line("alpha = {alpha_deg} [deg]");
  p.line("S = {S} [m^2]");
  p.line("b = {b} [m]");
  p.line("l_s = {ls} [m]");
  p.line("l_n = {ln} [m]");
  p.line("hbar = {kh} [-]");
  p.line("G = {G} [N/m^2]");
  p.line("rho_m = {rho_m} [kg/m^3]");
  p.line("rho = {rho} [kg/m^3]");
  p.line("eta = {eta} [-]");
  p.line("e = {e_rel} [-]");
  p.empty();

  p.line("2) Model punog pravougaonog preseka", module_step_title);
  p.line("h(y)=hbar * l(y),  l(y)=l_s-k * y");
  p.line("J(y)=l(y) * h(y)^3 * [1/3-0.21 * h/l * (1-h^4/(12l^4))]", formula);
  p.line("Za h/l=hbar={kh:f6}: faktor = {rect_factor:f8}");
  p.line("J(y) = {J_coeff:f10}  *  l(y)^4 [m^4]");
  p.empty();

  p.line("3) Karakteristični presek i torziona krutost", module_step_title);
  p.line("y_char = eta * b/2 = {y_char:f6} m");
  p.line("l_char = {l_char:f6} m");
  p.line("1/Cthetatheta = integraldy/(GJ)  -> integral = {integral_value:f6}");
  p.line("Cthetatheta = G/integral = {C_theta_theta:f3} N * m/rad");
  p.empty();

  p.line("4) Brzina divergencije", module_step_title);
  p.line("dC_z/dalpha = {dCz_dalpha:f6} 1/rad");
  p.line("e * l = {el:f6} m");
  p.line("V_D bez korekcije = {V_div:f3} m/s = {V_div_kmh:f3} km/h", emphasis);
  p.line("gamma = {gamma:f3};  Cthetatheta,korr=Cthetatheta/gamma = {C_theta_theta_corr:f3} N * m/rad");
  p.line("V_D sa korekcijom = {V_div_corr:f3} m/s = {V_div_corr_kmh:f3} km/h", warning);
  p.empty();

  p.line("5) Masa punog pravougaonog krila", module_step_title);
  p.line("V = 2 * integral h(y)l(y)dy = 2 * hbar * integrall(y)^2dy = {volume_total:f6} m^3");
  p.line("m = rho_m * V = {mass_wing:f3} kg", emphasis);
  return p.take();
}

Page solid_rect_info_page() {
  PageBuilder p;
  p.line("INFO - PUNI PRAVOUGAONI PRESEK", info_title);
  p.line(
      "Ovaj modul koristi isti aeroelastični izraz za brzinu divergencije kao modul za Torziona kutija, ali "
      "umesto tankozidnog zatvorenog preseka koristi Saint-Venantovu aproksimaciju torzione konstante punog "
      "pravougaonog preseka.");
  p.empty();
  p.line("Osnovne relacije", info_section);
  p.line("l(y)=l_s-k * y,  h(y)=hbar * l(y)", formula);
  p.line("J(y)=l(y) * h(y)^3 * [1/3-0.21 * h/l * (1-h^4/(12l^4))]", formula);
  p.line("1/Cthetatheta=integraldy/(GJ(y))", formula);
  p.line("V_D=sqrt(2Cthetatheta/[rho(dC_z/dalpha)S e l])", formula);
  p.line("Korekcija po klasi aviona je ista: Cthetatheta,korr=Cthetatheta/gamma i V_D,korr=V_D/sqrt(gamma).");
  p.empty();
  p.line("Napomena", info_section);
  p.line(
      "Puni pravougaoni presek je idealizovan model. U realnom krilu masa i krutost punog preseka mogu biti "
      "nerealno velike u odnosu na tankozidna Torziona kutija, ali je model koristan za poređenje uticaja "
      "idealizacije preseka na V_D.");
  return p.take();
}

}  // namespace orvanta
