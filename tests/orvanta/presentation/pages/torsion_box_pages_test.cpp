// The torsion-box results page: every item against its listing (text, kind,
// style) and the lines of the default inputs (docs/worked_examples.md,
// example 1).
#include "orvanta/presentation/pages/torsion_box_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/model/torsion_box_model.h"
#include "orvanta/presentation/output/output_item.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

TorsionBoxResults results_for(const FieldTexts& typed = {}) {
  return compute_torsion_box(test_support::inputs_with(ModelKind::TorsionBox, typed));
}

// The item showing exactly `text`; fails the test when there is none.
const OutputItem& item_with_text(const std::vector<OutputItem>& items, const std::string& text) {
  static const OutputItem none;
  for (const auto& item : items) {
    if (item.text == text) return item;
  }
  ADD_FAILURE() << "no line \"" << text << "\"";
  return none;
}

// The first item whose text starts with `prefix`.
const OutputItem& item_starting(const std::vector<OutputItem>& items, const std::string& prefix) {
  static const OutputItem none;
  for (const auto& item : items) {
    if (item.text.rfind(prefix, 0) == 0) return item;
  }
  ADD_FAILURE() << "no line starting \"" << prefix << "\"";
  return none;
}

// Each text is shown, after the one before it.
void expect_lines(const std::vector<OutputItem>& items, const std::vector<std::string>& expected) {
  auto from = items.begin();
  for (const std::string& text : expected) {
    const auto it = std::find_if(from, items.end(), [&](const OutputItem& item) { return item.text == text; });
    ASSERT_NE(it, items.end()) << "no line \"" << text << "\" after the previous one";
    from = it + 1;
  }
}

// One entry of a page's listing: the line's text, or its fixed
// beginning where numbers follow (a table row: its first cell), with the kind
// the output area gives it and the arguments it is printed with.
struct Style {
  bool bold = false;
  std::string colour = "black";
  int pady = 2;
  int size = 10;
};

constexpr OutputKind Title = OutputKind::SectionTitle, Formula = OutputKind::Formula, Plain = OutputKind::Plain,
                     Emphasis = OutputKind::Emphasis, Spacer = OutputKind::Spacer;

const Style page_title{true, "navy", 4, 12};
const Style step{true, "darkgreen", 2, 11};
const Style blue{true, "darkblue", 2, 10}, red{true, "red", 2, 10}, purple{true, "purple", 2, 10};
const Style final_title{true, "darkblue", 6, 11}, mass{true, "darkblue", 2, 11};

struct Listed {
  std::string text;
  OutputKind kind;
  Style style = {};
};

// The page prints exactly the listed items, in order.
void expect_listing(const std::vector<OutputItem>& items, const std::vector<Listed>& listing) {
  ASSERT_EQ(items.size(), listing.size());
  for (std::size_t i = 0; i < listing.size(); ++i) {
    const Listed& listed = listing[i];
    const OutputItem& item = items[i];
    const std::string& text = item.kind == OutputKind::TableRow ? item.cells[0] : item.text;
    SCOPED_TRACE("\"" + listed.text + "\"");
    EXPECT_TRUE(listed.kind == Spacer ? text.empty() : text.starts_with(listed.text)) << text;
    EXPECT_EQ(item.kind, listed.kind);
    EXPECT_EQ(item.bold, listed.style.bold);
    if (item.kind == OutputKind::TableRow) continue;
    EXPECT_EQ(item.colour, listed.style.colour);
    EXPECT_EQ(item.pady, listed.style.pady);
    EXPECT_EQ(item.size, listed.style.size);
  }
}

class TorsionBoxResultsPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    items_ = new std::vector<OutputItem>(page_items(torsion_box_results_page(results_for())));
  }
  static void TearDownTestSuite() { delete items_; }
  static std::vector<OutputItem>* items_;
};
std::vector<OutputItem>* TorsionBoxResultsPage::items_ = nullptr;

TEST_F(TorsionBoxResultsPage, EveryItemIsTheListedLineWithItsKindAndStyle) {
  expect_listing(*items_, {
                              {"PRORAČUN BRZINE DIVERGENCIJE KRILA", Title, page_title},
                              {std::string(130, '-'), Plain},
                              {"1) Zadate ulazne veličine", Title, step},
                              {"Klasa aviona = ", Plain},
                              {"C_z = ", Formula},
                              {"alpha = ", Formula},
                              {"S = ", Formula},
                              {"b = ", Formula},
                              {"l_s = ", Formula},
                              {"l_n = ", Formula},
                              {"hbar = ", Formula},
                              {"x1/c = ", Formula},
                              {"x2/c = ", Formula},
                              {"l_box/l = x2/c - x1/c = ", Plain},
                              {"G = ", Formula},
                              {"rho_m = ", Formula},
                              {"t1 = ", Formula},
                              {"t2 = ", Formula},
                              {"t3 = ", Formula},
                              {"t4 = ", Formula},
                              {"rho = ", Formula},
                              {"eta = ", Formula},
                              {"e = |x_SC - x_AC| = ", Plain},
                              {"", Spacer},
                              {"2) Gradijent uzgona", Title, step},
                              {"alpha(rad) = ", Formula},
                              {"dC_z/dalpha = ", Plain},
                              {"", Spacer},
                              {"3) Promena tetive duž poluraspona", Title, step},
                              {"l(y) = ", Formula},
                              {"h(y) = ", Formula},
                              {"", Spacer},
                              {"4) Konturalni integral i torziona konstanta", Title, step},
                              {"U ovom koraku određuje se torziona ", Plain},
                              {"", Spacer},
                              {"Opšta formula:", Emphasis, blue},
                              {"J = 4  *  A_box^2 / delta", Formula},
                              {"delta = contour integral ds/t", Formula},
                              {"", Spacer},
                              {"Geometrija torzione kutije u ", Emphasis, blue},
                              {"l_box,char = (x2/c - x1/c)  *  l_char = (", Plain},
                              {"h_char = hbar  *  l_char = ", Formula},
                              {"", Spacer},
                              {"Površina zatvorene sekcije:", Emphasis, blue},
                              {"A_box,char = l_box,char  *  h_char", Formula},
                              {"A_box,char = ", Formula},
                              {"", Spacer},
                              {"Konturalni integral:", Formula, blue},
                              {"delta_char = h_char/t1 + l_box,char/t2 + ", Formula},
                              {"h_char/t1 = ", Formula},
                              {"l_box,char/t2 = ", Plain},
                              {"h_char/t3 = ", Formula},
                              {"l_box,char/t4 = ", Plain},
                              {"delta_char = ", Formula},
                              {"", Spacer},
                              {"Torziona konstanta:", Emphasis, blue},
                              {"J_char = 4  *  A_box,char^2 / delta_char", Formula},
                              {"J_char = 4  *  (", Formula},
                              {"J_char = ", Formula, blue},
                              {"", Spacer},
                              {"Sređeni izrazi koje softver koristi za ", Emphasis, blue},
                              {"l_box(y) = (x2/c - x1/c)  *  l(y)", Plain},
                              {"delta(y) = h(y)/t1 + l_box(y)/t2 + h(y)/t3 ", Formula},
                              {"delta(y) = l(y)  *  [", Formula},
                              {"A_box(y) = ", Formula},
                              {"J(y) = ", Formula},
                              {"", Spacer},
                              {"5) Karakteristični presek", Title, step},
                              {"y_char = ", Formula},
                              {"l_char = ", Plain},
                              {"l_box,char = (x2/c - x1/c)  *  l_char = ", Plain},
                              {"", Spacer},
                              {"6) Torziona krutost Cthetatheta", Title, step},
                              {"I = (1/(2 * ", Formula},
                              {"I = ", Formula},
                              {"Cthetatheta = (", Plain},
                              {"Cthetatheta = ", Plain},
                              {"", Spacer},
                              {"7) Proizvod e * l", Title, step},
                              {"e * l = ", Formula},
                              {"", Spacer},
                              {"8) Brzina divergencije bez korekcije", Title, step},
                              {"Imenilac = ", Formula},
                              {"V_D,bez korekcije = ", Plain},
                              {"V_D,bez korekcije = ", Plain},
                              {"", Spacer},
                              {"9) Korekcija prema klasi aviona", Title, step},
                              {"Izabrana klasa = ", Formula},
                              {"Preporučeni opseg gamma = ", Formula},
                              {"Usvojena vrednost gamma = ", Plain},
                              {"Preporuka za efektivnu torzionu dužinu: ", Plain},
                              {"L_t,ref = b/2 = ", Formula},
                              {"L_t,eff = gamma  *  (b/2) = ", Formula},
                              {"Cthetatheta,korr = Cthetatheta / gamma = ", Plain},
                              {"V_D,korr = ", Plain},
                              {"V_D,korr = ", Plain},
                              {"", Spacer},
                              {"KONAČNI REZULTATI", Title, final_title},
                              {"Klasa aviona = ", Emphasis, blue},
                              {"gamma = ", Emphasis, blue},
                              {"dC_z/dalpha = ", Emphasis, blue},
                              {"l_char = ", Emphasis, blue},
                              {"l_box,char = ", Emphasis, blue},
                              {"e = ", Emphasis, blue},
                              {"e * l = ", Formula, blue},
                              {"Cthetatheta = ", Emphasis, blue},
                              {"Cthetatheta,korr = ", Emphasis, blue},
                              {"V_D bez korekcije = ", Emphasis, blue},
                              {"V_D bez korekcije = ", Emphasis, blue},
                              {"V_D sa korekcijom = ", Emphasis, red},
                              {"V_D sa korekcijom = ", Emphasis, red},
                              {"", Spacer},
                              {"10) Masa krila", Title, step},
                              {"V = 2  *  [", Plain},
                              {"m = rho_m  *  V = ", Plain},
                              {"", Spacer},
                              {"MASA KRILA = ", Formula, mass},
                          });
}

TEST_F(TorsionBoxResultsPage, ShowsTheWorkedExampleLinesForTheDefaults) {
  expect_lines(*items_, {"PRORAČUN BRZINE DIVERGENCIJE KRILA",
                         std::string(130, '-'),
                         "1) Zadate ulazne veličine",
                         "Klasa aviona = GA avion (Cessna 172)",
                         "C_z = 1.5 [-]",
                         "alpha = 18.0 [deg]",
                         "S = 6.5 [m^2]",
                         "b = 10.0 [m]",
                         "l_box/l = x2/c - x1/c = 0.500000 [-]",
                         "G = 2.769000e+10 [N/m^2]",
                         "rho_m = 2700.0 [kg/m^3]",
                         "t1 = 0.001 [m]",
                         "dC_z/dalpha = 1.5 / 0.314159 = 4.774648 [1/rad]",
                         "l(y) = 0.8 - 0.060000  *  y   [m]",
                         "delta_char = 70.800000 + 295.000000 + 70.800000 + 295.000000 = 731.600000 [-]",
                         "J_char = 0.0000023850 [m^4]",
                         "delta(y) = l(y)  *  [1240.000000]",
                         "J(y) = 0.00001161  *  (0.8 - 0.060000y)^3   [m^4]",
                         "y_char = 0.7  *  (10.0/2) = 3.500000 [m]",
                         "I = (1/(2 * 0.060000))  *  (1/0.590000^2 - 1/0.800000^2)",
                         "I = 10.918648 [1/m^2]",
                         "Cthetatheta = (0.00001161  *  2.769000e+10) / 10.918648",
                         "Cthetatheta = 29450.652 [N * m/rad]",
                         "Imenilac = 5.607675",
                         "Preporuka za efektivnu torzionu dužinu: L_t ~ 0.75 * b/2",
                         "Cthetatheta,korr = Cthetatheta / gamma = 29450.652 / 0.750 = 39267.536 [N * m/rad]",
                         "KONAČNI REZULTATI",
                         "Cthetatheta = 29450.7 [N * m/rad]",
                         "V_D sa korekcijom = 118.342 [m/s]",
                         "V_D sa korekcijom = 426.033 [km/h]",
                         "V = 2  *  [0.001240]  *  3.250000 = 0.008060 [m^3]",
                         "m = rho_m  *  V = 2700.0  *  0.008060 = 21.762 [kg]",
                         "MASA KRILA = 21.762 [kg]"});
}

TEST_F(TorsionBoxResultsPage, HeadingsSplitThePageInTheirOrder) {
  std::vector<std::string> headings;
  for (const auto& item : *items_) {
    if (item.kind == OutputKind::SectionTitle) headings.push_back(item.text);
  }
  const std::vector<std::string> expected = {"PRORAČUN BRZINE DIVERGENCIJE KRILA",
                                             "1) Zadate ulazne veličine",
                                             "2) Gradijent uzgona",
                                             "3) Promena tetive duž poluraspona",
                                             "4) Konturalni integral i torziona konstanta",
                                             "5) Karakteristični presek",
                                             "6) Torziona krutost Cthetatheta",
                                             "7) Proizvod e * l",
                                             "8) Brzina divergencije bez korekcije",
                                             "9) Korekcija prema klasi aviona",
                                             "KONAČNI REZULTATI",
                                             "10) Masa krila"};
  EXPECT_EQ(headings, expected);
}

TEST_F(TorsionBoxResultsPage, CarriesTheLineStyles) {
  const OutputItem& title = item_with_text(*items_, "PRORAČUN BRZINE DIVERGENCIJE KRILA");
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.colour, "navy");
  EXPECT_EQ(title.pady, 4);
  EXPECT_EQ(title.size, 12);
  const OutputItem& final_title = item_with_text(*items_, "KONAČNI REZULTATI");
  EXPECT_EQ(final_title.colour, "darkblue");
  EXPECT_EQ(final_title.pady, 6);
  EXPECT_EQ(final_title.size, 11);
  EXPECT_EQ(item_with_text(*items_, "V_D sa korekcijom = 118.342 [m/s]").colour, "red");
  const OutputItem& mass = item_with_text(*items_, "MASA KRILA = 21.762 [kg]");
  EXPECT_EQ(mass.size, 11);
  EXPECT_TRUE(mass.bold);
  // "Konturalni integral:" is asked for as a bold darkblue line and drawn as a formula box.
  const OutputItem& contour = item_with_text(*items_, "Konturalni integral:");
  EXPECT_TRUE(contour.bold);
  EXPECT_EQ(contour.colour, "darkblue");
}

TEST(TorsionBoxResultsPageInputs, TinyThicknessIsWrittenInExponentForm) {
  const auto items = page_items(torsion_box_results_page(results_for({{"t1", "0.00005"}})));
  EXPECT_EQ(item_starting(items, "t1 = ").text, "t1 = 5e-05 [m]");
}

TEST(TorsionBoxResultsPageInputs, SurfaceIsThePlainTextOfTheComputedDouble) {
  const auto items = page_items(torsion_box_results_page(results_for({{"b", "10.67"}, {"ls", "1.6"}, {"ln", "1.36"}})));
  EXPECT_EQ(item_starting(items, "S = ").text, "S = 15.791599999999999 [m^2]");
}

}  // namespace
}  // namespace orvanta
