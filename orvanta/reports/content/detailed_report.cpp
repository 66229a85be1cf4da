#include "orvanta/reports/content/detailed_report.h"

#include "orvanta/presentation/pages/page_values.h"
#include "orvanta/presentation/palette.h"

namespace orvanta {
namespace {

// Label, expression or symbol, value template, unit.
struct TemplateRow {
  const char* label;
  const char* symbol;
  const char* value;
  const char* unit;
};

const TemplateRow input_template_rows[] = {
    {"Površina krila", "S", "{S:f6}", "m^2"},
    {"Raspon krila", "b", "{b:f6}", "m"},
    {"Tetiva u korenu", "l_s", "{ls:f6}", "m"},
    {"Tetiva na vrhu", "l_n", "{ln:f6}", "m"},
    {"Karakteristični presek", "eta", "{eta:f6}", "-"},
    {"Relativna debljina aeroprofila", "hbar", "{kh:f6}", "-"},
    {"Prednja ramenjača", "x1/c", "{x_front:f6}", "-"},
    {"Zadnja ramenjača", "x2/c", "{x_rear:f6}", "-"},
    {"Širina torzione kutije", "l_box/l", "{box_ratio:f6}", "-"},
    {"Modul smicanja", "G", "{G:e6}", "N/m^2"},
    {"Gustina materijala", "rho_m", "{rho_m:f6}", "kg/m^3"},
    {"Debljina prednjeg zida", "t1", "{t1:f6}", "m"},
    {"Debljina gornje oplate", "t2", "{t2:f6}", "m"},
    {"Debljina zadnjeg zida", "t3", "{t3:f6}", "m"},
    {"Debljina donje oplate", "t4", "{t4:f6}", "m"},
    {"Koeficijent uzgona", "C_z", "{cz:f6}", "-"},
    {"Napadni ugao", "alpha", "{alpha_deg:f6}", "deg"},
    {"Relativno odstojanje", "e", "{e_rel:f6}", "-"},
    {"Gustina vazduha", "rho", "{rho:f6}", "kg/m^3"},
    {"Klasa aviona", "klasa", "{aircraft_class}", "-"},
    {"Faktor korekcije", "gamma", "{gamma:f6}", "-"},
};

const TemplateRow intermediate_rows[] = {
    {"Napadni ugao u radijanima", "alpha(rad)", "{alpha_rad:f6}", "rad"},
    {"Gradijent uzgona", "dC_z/dalpha", "{dCz_dalpha:f6}", "1/rad"},
    {"Poluraspon", "b/2", "{half_span:f6}", "m"},
    {"Koeficijent promene tetive", "k", "{k:f6}", "1"},
    {"Koeficijent delta", "hbar(1/t1+1/t3)+(x2/c-x1/c)(1/t2+1/t4)", "{delta_linear_coeff:f6}", "1/m"},
    {"Koeficijent J", "4(hbar(x2/c-x1/c))^2 / coeff_delta", "{J_coeff:f9}", "m"},
    {"Karakteristični presek", "y_char", "{y_char:f6}", "m"},
    {"Tetiva u karakterističnom preseku", "l_char", "{l_char:f6}", "m"},
    {"Širina kutije u karakterističnom preseku", "l_box,char", "{l_box_char:f6}", "m"},
    {"Granica integracije 1", "z0", "{z0:f6}", "m"},
    {"Granica integracije 2", "z1", "{z1:f6}", "m"},
    {"Vrednost integrala", "I", "{integral_value:f6}", "1/m^2"},
    {"Torziona krutost", "Cthetatheta", "{C_theta_theta:f6}", "N * m/rad"},
    {"Referentna efektivna dužina", "L_t,ref", "{Lt_ref:f6}", "m"},
    {"Korigovana efektivna dužina", "L_t", "{Lt_eff:f6}", "m"},
    {"Korigovana torziona krutost", "Cthetatheta,korr", "{C_theta_theta_corr:f6}", "N * m/rad"},
    {"Proizvod", "e * l", "{el:f6}", "m"},
    {"Imenilac formule", "rho(dC_z/dalpha)Se * l", "{denominator:f6}", "kg"},
    {"Zapremina krila", "V", "{volume_total:f6}", "m^3"},
    {"Masa krila", "m", "{mass_wing:f6}", "kg"},
};

// Label, value template, unit.
const TemplateRow final_rows[] = {
    {"Gradijent uzgona dC_z/dalpha", nullptr, "{dCz_dalpha:f6}", "1/rad"},
    {"Tetiva u karakterističnom preseku l_char", nullptr, "{l_char:f6}", "m"},
    {"Širina kutije l_box,char", nullptr, "{l_box_char:f6}", "m"},
    {"Relativno odstojanje e", nullptr, "{e_rel:f6}", "-"},
    {"Proizvod e * l", nullptr, "{el:f6}", "m"},
    {"Torziona krutost Cthetatheta", nullptr, "{C_theta_theta:f6}", "N * m/rad"},
    {"Korigovana torziona krutost Cthetatheta,korr", nullptr, "{C_theta_theta_corr:f6}", "N * m/rad"},
    {"Brzina divergencije bez korekcije", nullptr, "{V_div:f6}", "m/s"},
    {"Brzina divergencije bez korekcije", nullptr, "{V_div_kmh:f6}", "km/h"},
    {"Brzina divergencije sa korekcijom", nullptr, "{V_div_corr:f6}", "m/s"},
    {"Brzina divergencije sa korekcijom", nullptr, "{V_div_corr_kmh:f6}", "km/h"},
    {"Masa krila m", nullptr, "{mass_wing:f6}", "kg"},
};

const char* const step_templates[] = {
    "1) Gradijent uzgona: dC_z/dalpha = C_z / alpha(rad) = {cz:f6} / {alpha_rad:f6} = {dCz_dalpha:f6} [1/rad]",
    "2) Linearna promena tetive: l(y) = l_s - k * y = {ls:f6} - {k:f6} * y [m]",
    "3) Visina Torzione kutije: h(y) = hbar * l(y) = {kh:f6} * l(y) [m]",
    "4) Površina zatvorene konture: A(y) = l_box(y) * h(y), l_box(y) = (x2/c - x1/c) * l(y); "
    "A(y) = {box_ratio:f6} * {kh:f6} * ({ls:f6} - {k:f6}y)^2 [m^2]",
    "5) Konturalni integral: delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 + l_box(y)/t4",
    "6) Sređen izraz: delta(y) = ({ls:f6} - {k:f6}y)  *  {delta_linear_coeff:f6}",
    "7) Torziona konstanta preseka: J(y) = {J_coeff:f9} * ({ls:f6} - {k:f6}y)^3 [m^4]",
    "8) Karakteristični presek: y_char = eta * (b/2) = {eta:f6} * ({b:f6}/2) = {y_char:f6} [m]",
    "9) Tetiva u karakterističnom preseku: l_char = {ls:f6} - {k:f6} * {y_char:f6} = {l_char:f6} [m]",
    "10) Vrednost integrala: I = (1/(2 * {k:f6})) * (1/{z1:f6}^2 - 1/{z0:f6}^2) = {integral_value:f6}",
    "11) Torziona krutost: Cthetatheta = ({J_coeff:f9} * {G:e6}) / {integral_value:f6} = {C_theta_theta:f6} "
    "[N * m/rad]",
    "12) Proizvod e * l = {e_rel:f6} * {l_char:f6} = {el:f6} [m]",
    "13) Brzina divergencije bez korekcije: V_D = sqrt( 2 * Cthetatheta / (rho * (dC_z/dalpha) * S * e * l) ) = "
    "{V_div:f6} [m/s]",
    "14) Izabrana klasa aviona: {aircraft_class} sa usvojenim gamma = {gamma:f6}",
    "15) Efektivna torziona dužina: L_t = gamma * (b/2) = {Lt_eff:f6} [m]",
    "16) Korigovana torziona krutost: Cthetatheta,korr = Cthetatheta/gamma = {C_theta_theta_corr:f6} [N * m/rad]",
    "17) Brzina divergencije sa korekcijom: V_D,korr = {V_div_corr:f6} [m/s]",
    "18) Zapremina krila: V = 2 * [kh * (t1+t3) + (x2/c - x1/c) * (t2+t4)] * integrall(y)dy = {volume_total:f6} "
    "[m^3]",
    "19) Masa krila: m = rho_m * V = {rho_m:f6} * {volume_total:f6} = {mass_wing:f6} [kg]",
};

template <std::size_t N>
TextTable table_of(const TemplateRow (&rows)[N], const PageValues& values, std::vector<std::string> header) {
  TextTable table = {std::move(header)};
  for (const TemplateRow& row : rows) {
    std::vector<std::string> cells = {row.label};
    if (row.symbol) cells.push_back(row.symbol);
    cells.push_back(fill_template(row.value, values));
    cells.push_back(row.unit);
    table.push_back(std::move(cells));
  }
  return safe_table_data(table);
}

ParagraphStyle detailed_title_style() {
  return {
      .bold = true, .size = 18, .leading = 22, .align = TextAlign::Centre, .colour = colours::bg, .space_after = 10};
}

ParagraphStyle detailed_subtitle_style() {
  return {.size = 10, .leading = 14, .align = TextAlign::Centre, .colour = colours::slate, .space_after = 12};
}

ParagraphStyle detailed_section_style() {
  return {.bold = true,
          .size = 13,
          .leading = 16,
          .colour = colours::royal_blue,
          .space_before = 8,
          .space_after = 6,
          .keep_with_next = true};
}

ParagraphStyle text_style() { return {.size = 10, .leading = 14, .space_before = 6}; }

TableStyle pale_table(std::vector<double> widths, const char* header_background, const char* header_colour) {
  return {.column_widths_mm = std::move(widths),
          .header_background = header_background,
          .header_colour = header_colour,
          .size = 9,
          .grid = 0.5,
          .row_backgrounds = {"#f5f5f5", colours::text},
          .centred_columns = {2, 3}};
}

TableStyle final_table_style() {
  return {.column_widths_mm = {75, 45, 30},
          .header_background = "#fee2e2",
          .header_colour = "#7f1d1d",
          .body_bold = true,
          .size = 10,
          .grid = 0.7,
          .row_backgrounds = {"#fff5f5", colours::white},
          .centred_columns = {1, 2}};
}

}  // namespace

TextTable detailed_input_table(const TorsionBoxResults& r) {
  return table_of(input_template_rows, page_values_of(r), {"Veličina", "Oznaka", "Vrednost", "Jedinica"});
}

TextTable detailed_intermediate_table(const TorsionBoxResults& r) {
  return table_of(intermediate_rows, page_values_of(r), {"Veličina", "Izraz / opis", "Vrednost", "Jedinica"});
}

TextTable detailed_final_table(const TorsionBoxResults& r) {
  return table_of(final_rows, page_values_of(r), {"Veličina", "Vrednost", "Jedinica"});
}

std::vector<std::string> detailed_report_steps(const TorsionBoxResults& r) {
  const PageValues values = page_values_of(r);
  std::vector<std::string> steps;
  for (const char* step : step_templates) steps.push_back(fill_template(step, values));
  return steps;
}

ReportDocument detailed_report(const DetailedReportSource& source) {
  const TorsionBoxResults& r = source.results;
  ReportDocument doc;
  doc.title = "IZVEŠTAJ O PRORAČUNU BRZINE DIVERGENCIJE KRILA";
  doc.margins_mm = {18, 18, 18, 18};
  doc.paragraph("IZVEŠTAJ O PRORAČUNU BRZINE DIVERGENCIJE KRILA", detailed_title_style());
  doc.paragraph("Datum generisanja: " + source.timestamp, detailed_subtitle_style());
  doc.space(4);
  doc.paragraph("1. Kratak opis", detailed_section_style());
  doc.paragraph(
      "Ovaj izveštaj prikazuje proračun brzine divergencije trapeznog krila na osnovu pojednostavljenog "
      "inženjerskog modela sa četiri različite debljine zidova Torzione kutije.",
      text_style());
  doc.space(8);
  doc.paragraph("2. Grafički prikaz krila", detailed_section_style());
  doc.paragraph(
      "Na sledećoj slici prikazan je trapezni oblik krila u pogledu odozgo, sa označenim osnovnim "
      "geometrijskim veličinama.",
      text_style());
  doc.space(6);
  doc.blocks.emplace_back(ReportImage{detailed_wing_sketch(r, source.raster_family, source.measure), 170, 105});
  doc.space(10);
  doc.paragraph("3. Ulazne veličine", detailed_section_style());
  doc.blocks.emplace_back(
      ReportTable{detailed_input_table(r), pale_table({60, 18, 38, 22}, colours::subtext, colours::bg)});
  doc.space(10);
  doc.paragraph("4. Međurezultati", detailed_section_style());
  doc.blocks.emplace_back(
      ReportTable{detailed_intermediate_table(r), pale_table({58, 45, 38, 22}, "#dcfce7", "#052e16")});
  doc.space(10);
  doc.paragraph("5. Korak po korak proračun", detailed_section_style());
  for (std::string& step : detailed_report_steps(r)) {
    doc.paragraph(std::move(step), text_style());
    doc.space(4);
  }
  doc.space(6);
  doc.paragraph("6. Konačni rezultati", detailed_section_style());
  doc.blocks.emplace_back(ReportTable{detailed_final_table(r), final_table_style()});
  doc.space(12);
  doc.paragraph("Napomena: Ovaj izveštaj je generisan automatski na osnovu trenutnih vrednosti unetih u aplikaciji.",
                text_style());
  return doc;
}

}  // namespace orvanta
