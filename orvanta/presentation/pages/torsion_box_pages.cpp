#include "orvanta/presentation/pages/torsion_box_pages.h"

#include <string>

#include "orvanta/presentation/pages/page_builder.h"
#include "orvanta/presentation/pages/page_values.h"

namespace orvanta {

using line_styles::emphasis;
using line_styles::formula;
using line_styles::info_section;
using line_styles::info_title;
using line_styles::page_title;
using line_styles::step_title;
using line_styles::warning;

namespace {

constexpr LineStyle final_results_title{true, "darkblue", 6, 11};
constexpr LineStyle final_mass{true, "darkblue", 2, 11};

}  // namespace

Page torsion_box_results_page(const TorsionBoxResults& results) {
  const PageValues values = page_values_of(results);
  PageBuilder p(values);
  p.line("PRORAČUN BRZINE DIVERGENCIJE KRILA", page_title);
  p.line(std::string(130, '-'));
  p.line("1) Zadate ulazne veličine", step_title);
  p.line("Klasa aviona = {aircraft_class}");
  p.line("C_z = {cz} [-]");
  p.line("alpha = {alpha_deg} [deg]");
  p.line("S = {S} [m^2]");
  p.line("b = {b} [m]");
  p.line("l_s = {ls} [m]");
  p.line("l_n = {ln} [m]");
  p.line("hbar = {kh} [-]");
  p.line("x1/c = {x_front} [-]");
  p.line("x2/c = {x_rear} [-]");
  p.line("l_box/l = x2/c - x1/c = {box_ratio:f6} [-]");
  p.line("G = {G:e6} [N/m^2]");
  p.line("rho_m = {rho_m:f1} [kg/m^3]");
  p.line("t1 = {t1} [m]");
  p.line("t2 = {t2} [m]");
  p.line("t3 = {t3} [m]");
  p.line("t4 = {t4} [m]");
  p.line("rho = {rho} [kg/m^3]");
  p.line("eta = {eta} [-]");
  p.line("e = |x_SC - x_AC| = {e_rel} [-]");
  p.empty();

  p.line("2) Gradijent uzgona", step_title);
  p.line("alpha(rad) = {alpha_deg}  *  pi / 180 = {alpha_rad:f6} [rad]");
  p.line("dC_z/dalpha = {cz} / {alpha_rad:f6} = {dCz_dalpha:f6} [1/rad]");
  p.empty();

  p.line("3) Promena tetive duž poluraspona", step_title);
  p.line("l(y) = {ls} - {k:f6}  *  y   [m]");
  p.line("h(y) = {kh}  *  l(y)   [m]");
  p.empty();

  p.line("4) Konturalni integral i torziona konstanta", step_title);
  p.line(
      "U ovom koraku određuje se torziona konstanta preseka J prema Bredt-Batho teoriji za tankozidnu zatvorenu torzionu kutiju.");
  p.empty();

  p.line("Opšta formula:", emphasis);
  p.line("J = 4  *  A_box^2 / delta");
  p.line("delta = contour integral ds/t");
  p.empty();

  p.line("Geometrija torzione kutije u karakterističnom preseku:", emphasis);
  p.line("l_box,char = (x2/c - x1/c)  *  l_char = ({x_rear:f6} - {x_front:f6})  *  {l_char:f6} = {l_box_char:f6} [m]");
  p.line("h_char = hbar  *  l_char = {kh:f6}  *  {l_char:f6} = {h_char:f6} [m]");
  p.empty();

  p.line("Površina zatvorene sekcije:", emphasis);
  p.line("A_box,char = l_box,char  *  h_char");
  p.line("A_box,char = {l_box_char:f6}  *  {h_char:f6} = {A_box_char:f6} [m^2]");
  p.empty();

  p.line("Konturalni integral:", emphasis);
  p.line("delta_char = h_char/t1 + l_box,char/t2 + h_char/t3 + l_box,char/t4");
  p.line("h_char/t1 = {h_char:f6} / {t1:f6} = {h_char/t1:f6}");
  p.line("l_box,char/t2 = {l_box_char:f6} / {t2:f6} = {l_box_char/t2:f6}");
  p.line("h_char/t3 = {h_char:f6} / {t3:f6} = {h_char/t3:f6}");
  p.line("l_box,char/t4 = {l_box_char:f6} / {t4:f6} = {l_box_char/t4:f6}");
  p.line(
      "delta_char = {h_char/t1:f6} + {l_box_char/t2:f6} + {h_char/t3:f6} + {l_box_char/t4:f6} = {delta_char:f6} [-]");
  p.empty();

  p.line("Torziona konstanta:", emphasis);
  p.line("J_char = 4  *  A_box,char^2 / delta_char");
  p.line("J_char = 4  *  ({A_box_char:f6})^2 / {delta_char:f6}");
  p.line("J_char = {J_char:f10} [m^4]", emphasis);
  p.empty();

  p.line("Sređeni izrazi koje softver koristi za integraciju duž poluraspona:", emphasis);
  p.line("l_box(y) = (x2/c - x1/c)  *  l(y)");
  p.line("delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 + l_box(y)/t4");
  p.line("delta(y) = l(y)  *  [{delta_linear_coeff:f6}]");
  p.line("A_box(y) = {box_ratio:f6}  *  {kh}  *  ({ls} - {k:f6}y)^2   [m^2]");
  p.line("J(y) = {J_coeff:f8}  *  ({ls} - {k:f6}y)^3   [m^4]");
  p.empty();

  p.line("5) Karakteristični presek", step_title);
  p.line("y_char = {eta}  *  ({b}/2) = {y_char:f6} [m]");
  p.line("l_char = {ls} - {k:f6}  *  {y_char:f6} = {l_char:f6} [m]");
  p.line("l_box,char = (x2/c - x1/c)  *  l_char = {box_ratio:f6}  *  {l_char:f6} = {l_box_char:f6} [m]");
  p.empty();

  p.line("6) Torziona krutost Cthetatheta", step_title);
  p.line("I = (1/(2 * {k:f6}))  *  (1/{z1:f6}^2 - 1/{z0:f6}^2)");
  p.line("I = {integral_value:f6} [1/m^2]");
  p.line("Cthetatheta = ({J_coeff:f8}  *  {G:e6}) / {integral_value:f6}");
  p.line("Cthetatheta = {C_theta_theta:f3} [N * m/rad]");
  p.empty();

  p.line("7) Proizvod e * l", step_title);
  p.line("e * l = {e_rel:f6}  *  {l_char:f6} = {el:f6} [m]");
  p.empty();

  p.line("8) Brzina divergencije bez korekcije", step_title);
  p.line("Imenilac = {denominator:f6}");
  p.line("V_D,bez korekcije = {V_div:f3} [m/s]");
  p.line("V_D,bez korekcije = {V_div_kmh:f3} [km/h]");
  p.empty();

  p.line("9) Korekcija prema klasi aviona", step_title);
  p.line("Izabrana klasa = {aircraft_class}");
  p.line("Preporučeni opseg gamma = {gamma_range}");
  p.line("Usvojena vrednost gamma = {gamma:f3} [-]");
  p.line("Preporuka za efektivnu torzionu dužinu: {Lt_note}");
  p.line("L_t,ref = b/2 = {Lt_ref:f6} [m]");
  p.line("L_t,eff = gamma  *  (b/2) = {gamma:f3}  *  {Lt_ref:f6} = {Lt_eff:f6} [m]");
  p.line(
      "Cthetatheta,korr = Cthetatheta / gamma = {C_theta_theta:f3} / {gamma:f3} = {C_theta_theta_corr:f3} [N * m/rad]");
  p.line("V_D,korr = {V_div_corr:f3} [m/s]");
  p.line("V_D,korr = {V_div_corr_kmh:f3} [km/h]");
  p.empty();

  p.line("KONAČNI REZULTATI", final_results_title);
  p.line("Klasa aviona = {aircraft_class}", emphasis);
  p.line("gamma = {gamma:f3} [-]", emphasis);
  p.line("dC_z/dalpha = {dCz_dalpha:f3} [1/rad]", emphasis);
  p.line("l_char = {l_char:f3} [m]", emphasis);
  p.line("l_box,char = {l_box_char:f3} [m]", emphasis);
  p.line("e = {e_rel:f3} [-]", emphasis);
  p.line("e * l = {el:f4} [m]", emphasis);
  p.line("Cthetatheta = {C_theta_theta:f1} [N * m/rad]", emphasis);
  p.line("Cthetatheta,korr = {C_theta_theta_corr:f1} [N * m/rad]", emphasis);
  p.line("V_D bez korekcije = {V_div:f3} [m/s]", emphasis);
  p.line("V_D bez korekcije = {V_div_kmh:f3} [km/h]", emphasis);
  p.line("V_D sa korekcijom = {V_div_corr:f3} [m/s]", warning);
  p.line("V_D sa korekcijom = {V_div_corr_kmh:f3} [km/h]", warning);
  p.empty();

  p.line("10) Masa krila", step_title);
  p.line("V = 2  *  [{vol_coeff:f6}]  *  {integral_l_dy:f6} = {volume_total:f6} [m^3]");
  p.line("m = rho_m  *  V = {rho_m:f1}  *  {volume_total:f6} = {mass_wing:f3} [kg]");
  p.empty();

  p.line("MASA KRILA = {mass_wing:f3} [kg]", final_mass);
  return p.take();
}

Page torsion_box_info_page() {
  PageBuilder p;
  p.line("PRORAČUN BRZINE DIVERGENCIJE KRILA - INFO", info_title);
  p.empty();

  p.line("1. Šta je divergencija krila?", info_section);
  p.line(
      "Divergencija krila predstavlja statičku aeroelastičku nestabilnost pri kojoj aerodinamički moment uvijanja postaje veći od momenta koji može da pruži torziona krutost konstrukcije. Kada se dostigne kritična brzina divergencije, dolazi do naglog porasta ugla uvijanja uzgonske površine, što dalje povećava uzgon i moment uvijanja. Na taj način proces postaje samopojačavajući i konstrukcija gubi statičku stabilnost.");
  p.line(
      "Za razliku od fluttera, divergencija je pre svega statički fenomen i dominantno zavisi od torzione krutosti, rasporeda aerodinamičkog opterećenja i relativnog položaja aerodinamičkog centra i centra smicanja.");
  p.empty();

  p.line("2. Osnovni model proračuna", info_section);
  p.line(
      "U ovom programu koristi se pojednostavljen inženjerski model proračuna brzine divergencije na osnovu karakterističnog preseka krila. Pretpostavlja se linearna promena tetive duž poluraspona, tankozidni zatvoreni pravougaoni model Torzione kutije između prednje i zadnje ramenjače, uz mogućnost da svaka stranica konture ima različitu debljinu.");
  p.line("Konturalni integral određuje se iz relacije:");
  p.line("delta = contour integral ds/t", formula);
  p.line("Za pravougaoni tankozidni zatvoreni profil sa četiri različite debljine važi:");
  p.line("l_box(y) = (x2/c - x1/c) l(y)", formula);
  p.line("delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 + l_box(y)/t4", formula);
  p.line("Pošto je h(y) = hbar l(y), dobija se:");
  p.line("delta(y) = l(y) [ hbar(1/t1 + 1/t3) + (x2/c-x1/c)(1/t2 + 1/t4) ]", formula);
  p.line("Torziona konstanta se određuje iz relacije:");
  p.line("J(y) = 4 A(y)^2 / delta(y)", formula);
  p.line("a torziona krutost karakterističnog preseka iz:");
  p.line("1 / Cthetatheta = integral dy / (G J(y))", formula);
  p.line("Brzina divergencije bez korekcije računa se iz:");
  p.line("V_D = sqrt( 2 Cthetatheta / (rho (dC_z/dalpha) S e l ) )", formula);
  p.line("Za korekciju po klasi aviona usvaja se efektivna torziona dužina:");
  p.line("L_t = gamma  *  (b/2)", formula);
  p.line("pri čemu je referentni slučaj bez korekcije L_t,ref = b/2, pa se korigovana torziona krutost dobija kao:");
  p.line("Cthetatheta,korr = Cthetatheta  *  (L_t,ref / L_t) = Cthetatheta / gamma", formula);
  p.line("odnosno korigovana brzina divergencije:");
  p.line("V_D,korr = V_D / sqrt(gamma)", formula);
  p.line("Masa krila računa se iz:");
  p.line("m = rho_m  *  V = rho_m  *  2  *  integral[0 do b/2] [h(y)(t1+t3) + l(y)(t2+t4)] dy", formula);
  p.empty();

  p.line("3. Ulazne veličine", info_section);
  p.row("Oznaka", "Značenje", "Jedinica", true);
  p.row(std::string(25, '-'), std::string(30, '-'), std::string(12, '-'));
  p.row("S", "Površina krila", "m^2");
  p.row("b", "Raspon krila", "m");
  p.row("l_s", "Tetiva u korenu krila", "m");
  p.row("l_n", "Tetiva na vrhu krila", "m");
  p.row("eta", "Položaj karakterističnog preseka", "-");
  p.row("hbar", "Relativna debljina aeroprofila", "-");
  p.row("x1/c", "Položaj prednje ramenjače", "-");
  p.row("x2/c", "Položaj zadnje ramenjače", "-");
  p.row("G", "Modul smicanja materijala", "N/m^2");
  p.row("rho_m", "Gustina materijala", "kg/m^3");
  p.row("t1", "Debljina prednjeg zida", "m");
  p.row("t2", "Debljina gornje oplate", "m");
  p.row("t3", "Debljina zadnjeg zida", "m");
  p.row("t4", "Debljina donje oplate", "m");
  p.row("C_z", "Koeficijent uzgona", "-");
  p.row("alpha", "Napadni ugao", "deg");
  p.row("e", "Relativno odstojanje |x_SC - x_AC|", "-");
  p.row("rho", "Gustina vazduha", "kg/m^3");
  p.empty();

  p.line("4. Koraci proračuna", info_section);
  p.line("1) Računa se gradijent uzgona dC_z/dalpha.");
  p.line("2) Formira se linearna funkcija promene tetive l(y).");
  p.line("3) Određuje se visina Torzione kutije h(y) = hbar l(y).");
  p.line("4) Računa se površina zatvorene konture A(y) = l(y) h(y).");
  p.line("5) Računa se konturalni integral delta(y) sa četiri različite debljine.");
  p.line("6) Izračunava se torziona konstanta preseka J(y).");
  p.line("7) Određuje se karakteristični presek y_char = eta  *  (b/2).");
  p.line("8) Računa se lokalna tetiva u karakterističnom preseku l_char.");
  p.line("9) Integracijom se određuje torziona krutost Cthetatheta.");
  p.line("10) Računa se proizvod e * l.");
  p.line("11) Na kraju se određuje brzina divergencije V_D u m/s i km/h.");
  p.line(
      "12) Iz padajuće liste bira se klasa aviona i usvaja se preporučeni faktor gamma za efektivnu torzionu dužinu.");
  p.line("13) Računa se nominalna brzina divergencije bez korekcije.");
  p.line("14) Zatim se računa korigovana brzina divergencije sa L_t = gamma * (b/2).");
  p.line("15) Dodatno se računa zapremina i masa krila na osnovu gustine materijala i zapremine svih zidova.");
  p.empty();

  p.line("5. Graphics prikaz", info_section);
  p.line(
      "Dugme Graphics crta trapezno krilo u pogledu odozgo, u razmeri prema trenutnim vrednostima unetim u polja. Na crtežu se prikazuju raspon, tetiva u korenu, tetiva na vrhu, tetiva u karakterističnom preseku i vrednost modula smicanja G.");
  p.empty();

  p.line("6. Korekcija po klasi aviona", info_section);
  p.line(
      "Padajuća lista 'Klasa aviona' služi za izbor preporučenog faktora gamma kojim se uvodi efektivna torziona dužina L_t.");
  p.line(
      "Program zato prikazuje dve brzine divergencije: jednu bez korekcije (referentni slučaj) i drugu sa korekcijom prema izabranoj klasi aviona.");
  p.line(
      "Ovakav prikaz je koristan za preliminarne inženjerske procene, jer korisnik odmah vidi koliko izbor klase letelice utiče na rezultat.");
  p.empty();

  p.line("7. Napomena o primeni programa", info_section);
  p.line(
      "Program je namenjen za edukativnu upotrebu i preliminarne inženjerske procene. Uvedena je mogućnost različitih debljina zidova Torzione kutije, što daje realističniji model od slučaja sa jednom konstantnom debljinom.");
  return p.take();
}

}  // namespace orvanta
