// The gamma analysis window of the torsion box: its curve, markers,
// annotations, bands and plot, and the legend kept off the data. Numbers are
// the torsion-box defaults' (docs/worked_examples.md, example 1).
#include "orvanta/modules/gamma_window.h"

#include <cmath>

#include <gtest/gtest.h>
#include <qcustomplot.h>
#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "common/plot/colour_contrast.h"
#include "common/plot/navigation_toolbar.h"
#include "common/ui/dialog_recorder.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/torsion_box_model.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/gamma_annotation.h"
#include "orvanta/modules/module_factory.h"
#include "orvanta/presentation/gamma/gamma_legend_placement.h"
#include "orvanta/presentation/gamma/torsion_box_gamma.h"
#include "tests/common/plot/plot_view.h"
#include "tests/reference_values.h"

namespace orvanta {
namespace {

// Reads the torsion box's default texts and computes them, the same path as the worked example.
TorsionBoxResults default_results() {
  return compute_torsion_box(read_inputs(ModelKind::TorsionBox, field_texts(ModelKind::TorsionBox)));
}

// 26 samples span 0.5 to 1 in steps of (1 − 0.5) / 25 = 0.02.
TEST(GammaSamples, TwentySixFactorsFromHalfToOne) {
  const auto samples = gamma_samples();
  ASSERT_EQ(samples.size(), 26u);
  EXPECT_DOUBLE_EQ(samples.front(), 0.5);
  EXPECT_NEAR(samples[1], 0.52, 1e-12);
  EXPECT_NEAR(samples.back(), 1.0, 1e-12);
}

// A zero factor among the samples must throw InputError rather than divide V_div by √0.
TEST(GammaSamples, ZeroFactorIsAnErrorNotAnInfinity) { EXPECT_THROW(gamma_speeds(100.0, {0.5, 0.0}), InputError); }

// The speed is V_div / √γ: at γ = 0.5 it is √2 · V_div and at γ = 1 it is V_div.
TEST(TorsionBoxGamma, CurveRunsFromRootTwoTimesVdivToVdiv) {
  const TorsionBoxResults r = default_results();
  const GammaPlot plot = torsion_box_gamma_content(r).plot;
  ASSERT_EQ(plot.speed.size(), 26u);
  EXPECT_NEAR(plot.speed.front(), r.V_div * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(plot.speed.back(), r.V_div, 1e-9);
  EXPECT_NEAR(r.V_div, test_support::torsion_box_V_div, 5e-4);
  EXPECT_EQ(plot.curve_label, "V_D(gamma) = V_D,bez / sqrtgamma");
  EXPECT_EQ(plot.curve_width_pt, 2);
}

// The class marker sits at 102.488 / √0.75 ≈ 118.34, the corrected speed. The two markers differ
// in area, 70 and 80.
TEST(TorsionBoxGamma, MarksUncorrectedAndSelectedClass) {
  const TorsionBoxResults r = default_results();
  const GammaPlot plot = torsion_box_gamma_content(r).plot;
  ASSERT_EQ(plot.markers.size(), 2u);
  EXPECT_EQ(plot.markers[0].label, "Bez korekcije (gamma = 1.0)");
  EXPECT_DOUBLE_EQ(plot.markers[0].x, 1.0);
  EXPECT_DOUBLE_EQ(plot.markers[0].y, r.V_div);
  EXPECT_EQ(plot.markers[0].area_pt2, 70);
  EXPECT_EQ(plot.markers[1].label, "Izabrana klasa");
  EXPECT_DOUBLE_EQ(plot.markers[1].x, 0.75);
  EXPECT_NEAR(plot.markers[1].y, r.V_div / std::sqrt(0.75), 1e-9);
  EXPECT_EQ(plot.markers[1].area_pt2, 80);
}

// Annotation texts round the speeds to two decimals, while the header line below uses three.
TEST(TorsionBoxGamma, AnnotationTextsAndOffsets) {
  const GammaPlot plot = torsion_box_gamma_content(default_results()).plot;
  ASSERT_EQ(plot.annotations.size(), 2u);
  EXPECT_EQ(plot.annotations[0].text, "Bez korekcije\ngamma = 1.00\nV_D = 102.49 m/s");
  EXPECT_EQ(plot.annotations[0].offset_x_pt, -85);
  EXPECT_EQ(plot.annotations[0].offset_y_pt, -50);
  EXPECT_EQ(plot.annotations[1].text, "Klasa: GA avion (Cessna 172)\ngamma = 0.75\nV_D = 118.34 m/s");
  EXPECT_EQ(plot.annotations[1].offset_x_pt, 20);
  EXPECT_EQ(plot.annotations[1].offset_y_pt, 20);
  EXPECT_EQ(plot.x_label, "gamma [-]");
  EXPECT_EQ(plot.y_label, "Brzina divergencije V_D [m/s]");
  EXPECT_EQ(plot.title, "Promena brzine divergencije u funkciji faktora gamma");
}

// The footer derives from b/2 = 5 and γ = 0.75: 0.75 · 5 = 3.750.
TEST(TorsionBoxGamma, HeaderAndFooterLines) {
  const GammaWindowContent content = torsion_box_gamma_content(default_results());
  EXPECT_EQ(content.window_title, "Graf analize uticaja gamma na brzinu divergencije");
  ASSERT_EQ(content.header.lines.size(), 2u);
  EXPECT_EQ(content.header.lines[0].text, "Graf V_D(gamma) - uticaj korekcije efektivne torzione dužine");
  EXPECT_EQ(content.header.lines[0].size, 11);
  EXPECT_TRUE(content.header.lines[0].bold);
  EXPECT_EQ(content.header.lines[1].text,
            "Klasa aviona: GA avion (Cessna 172)   |   gamma klase = 0.750   |   V_D bez korekcije = 102.488 m/s   |   "
            "V_D sa korekcijom = 118.342 m/s");
  EXPECT_EQ(content.header.lines[1].size, 8);
  ASSERT_TRUE(content.footer.has_value());
  ASSERT_EQ(content.footer->lines.size(), 1u);
  EXPECT_EQ(
      content.footer->lines[0].text,
      "L_t,ref = b/2 = 5.000 m   |   L_t,eff = gamma * b/2 = 3.750 m   |   Cthetatheta,korr = 39267.54 N * m/rad");
}

class GammaWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = new QWidget;
    // The window is the owner's child. Processing events lets it lay out, and the replot gives the
    // items their pixel positions for the pixel checks.
    window = open_gamma_window(owner, torsion_box_gamma_content(default_results()));
    QApplication::processEvents();
    plot = window->findChild<QCustomPlot*>("gamma_plot");
    ASSERT_NE(plot, nullptr);
    plot->replot();
  }
  // Deleting the owner also destroys the window it parents.
  void TearDown() override { delete owner; }

  QWidget* owner = nullptr;
  // QPointer becomes null when the window is destroyed, which the ownership test relies on.
  QPointer<QWidget> window;
  QCustomPlot* plot = nullptr;
};

TEST_F(GammaWindowTest, WindowSizePlacementAndOwner) {
  EXPECT_EQ(window->windowTitle(), "Graf analize uticaja gamma na brzinu divergencije");
  EXPECT_EQ(window->size(), QSize(980, 760));
  EXPECT_EQ(window->minimumSize(), QSize(900, 700));
  EXPECT_EQ(window->parentWidget(), owner);
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_TRUE(window->isVisible());
  // Owner is nulled so TearDown deletes nothing twice.
  delete owner;
  owner = nullptr;
  EXPECT_TRUE(window.isNull());
}

// The three plottables are QCPCurves in the order curve, uncorrected marker, class marker.
TEST_F(GammaWindowTest, SeriesInTheDefaultColourCycle) {
  ASSERT_EQ(plot->plottableCount(), 3);
  const char* names[] = {"V_D(gamma) = V_D,bez / sqrtgamma", "Bez korekcije (gamma = 1.0)", "Izabrana klasa"};
  const char* colours[] = {"#1f77b4", "#ff7f0e", "#2ca02c"};
  for (int i = 0; i < 3; ++i) {
    auto* curve = qobject_cast<QCPCurve*>(plot->plottable(i));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->name(), names[i]);
    // The cycle's colours, darkened where they would stand out less than 3:1 from the white plot.
    const QColor colour = i == 0 ? curve->pen().color() : curve->scatterStyle().brush().color();
    // Darkening keeps the hue, so the hue still identifies the colour from the cycle.
    EXPECT_EQ(colour.hue(), QColor(colours[i]).hue()) << colours[i];
    EXPECT_GE(plot::contrast_ratio(colour, Qt::white), 3.0) << colours[i];
  }
  EXPECT_EQ(plot->plottable(0)->interface1D()->dataCount(), 26);
  EXPECT_EQ(plot->plottable(1)->interface1D()->dataCount(), 1);
  EXPECT_EQ(plot->plottable(1)->interface1D()->dataMainKey(0), 1.0);
  EXPECT_EQ(plot->plottable(2)->interface1D()->dataMainKey(0), 0.75);
  // Markers only: no line through the single points.
  EXPECT_EQ(plot->plottable(1)->pen().style(), Qt::NoPen);
}

// Counts both item kinds, so an extra or missing box or arrow fails the text list or the arrow
// count.
TEST_F(GammaWindowTest, AnnotationsInRoundedWhiteBoxesWithArrows) {
  QStringList texts;
  int arrows = 0;
  for (int i = 0; i < plot->itemCount(); ++i) {
    if (auto* text = qobject_cast<RoundedTextItem*>(plot->item(i))) {
      texts << text->text();
      EXPECT_EQ(text->brush().color(), QColor(Qt::white));
      EXPECT_EQ(text->pen().color(), QColor("gray"));
    }
    if (auto* line = qobject_cast<QCPItemLine*>(plot->item(i))) {
      ++arrows;
      EXPECT_EQ(line->head().style(), QCPLineEnding::esLineArrow);
      // The arrow ends at its data point.
      const QPointF tip = line->end->pixelPosition();
      // The arrow's end is tied to an anchor; 4 px allows for rounding between the two positions.
      const QPointF anchor = line->end->parentAnchor()->pixelPosition();
      EXPECT_LT(QLineF(tip, anchor).length(), 4.0);
    }
  }
  EXPECT_EQ(texts, (QStringList{"Bez korekcije\ngamma = 1.00\nV_D = 102.49 m/s",
                                "Klasa: GA avion (Cessna 172)\ngamma = 0.75\nV_D = 118.34 m/s"}));
  EXPECT_EQ(arrows, 2);
}

TEST_F(GammaWindowTest, AxesTitleGridAndLimitsFollowTheData) {
  QCPAxisRect* rect = plot->axisRect();
  EXPECT_EQ(rect->axis(QCPAxis::atBottom)->label(), "gamma [-]");
  EXPECT_EQ(rect->axis(QCPAxis::atLeft)->label(), "Brzina divergencije V_D [m/s]");
  EXPECT_TRUE(rect->axis(QCPAxis::atBottom)->grid()->visible());
  // The ranges pad the data, 0.5 to 1 on x and V_div to √2 · V_div on y, but by less than 0.1 on
  // the right.
  const QCPRange x = rect->axis(QCPAxis::atBottom)->range();
  EXPECT_LT(x.lower, 0.5);
  EXPECT_GT(x.upper, 1.0);
  EXPECT_LT(x.upper, 1.1);
  const QCPRange y = rect->axis(QCPAxis::atLeft)->range();
  EXPECT_LT(y.lower, test_support::torsion_box_V_div);
  EXPECT_GT(y.upper, test_support::torsion_box_V_div * std::sqrt(2.0));
  bool has_title = false;
  for (QCPLayoutElement* element : plot->plotLayout()->elements(true)) {
    if (auto* title = qobject_cast<QCPTextElement*>(element)) {
      has_title |= title->text() == "Promena brzine divergencije u funkciji faktora gamma";
    }
  }
  EXPECT_TRUE(has_title);
}

TEST_F(GammaWindowTest, LegendCoversNoData) {
  QCPLegend* legend = nullptr;
  QCPAxisRect* rect = plot->axisRect();
  for (int i = 0; i < rect->insetLayout()->elementCount(); ++i) {
    // Keeps the first legend found in the inset layout.
    legend = legend ? legend : qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(i));
  }
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->itemCount(), 3);
  std::vector<PixelPoint> curve;
  // The curve is rebuilt from the reference V_div in pixel coordinates to match the legend box.
  for (double g : gamma_samples()) {
    curve.push_back({rect->axis(QCPAxis::atBottom)->coordToPixel(g),
                     rect->axis(QCPAxis::atLeft)->coordToPixel(test_support::torsion_box_V_div / std::sqrt(g))});
  }
  const QRect box = legend->outerRect();
  // The legend rectangle must score zero against the curve points, with no other point sets given.
  EXPECT_EQ(
      legend_badness({double(box.left()), double(box.top()), double(box.width()), double(box.height())}, {curve}, {}),
      0);
  EXPECT_TRUE(rect->rect().contains(legend->outerRect()));
}

TEST_F(GammaWindowTest, HeaderFooterAndToolbar) {
  QStringList texts;
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("Graf V_D(gamma) - uticaj korekcije efektivne torzione dužine"));
  EXPECT_TRUE(texts.contains(
      "L_t,ref = b/2 = 5.000 m   |   L_t,eff = gamma * b/2 = 3.750 m   |   Cthetatheta,korr = 39267.54 N * m/rad"));
  auto* toolbar = window->findChild<plot::NavigationToolbar*>();
  ASSERT_NE(toolbar, nullptr);
  // The suggested file name is the window title with .png appended.
  EXPECT_EQ(toolbar->suggested_file_name(), "Graf analize uticaja gamma na brzinu divergencije.png");
  EXPECT_NE(window->findChild<QWidget*>("gamma_footer"), nullptr);
}

// Collects only the rounded annotation boxes, skipping arrows and other items.
QList<RoundedTextItem*> annotation_boxes(QCustomPlot* plot) {
  QList<RoundedTextItem*> boxes;
  for (int i = 0; i < plot->itemCount(); ++i) {
    if (auto* box = qobject_cast<RoundedTextItem*>(plot->item(i))) boxes << box;
  }
  return boxes;
}

TEST_F(GammaWindowTest, ZoomAwayFromTheAnnotatedPointsKeepsTheAxesAndHomeRestoresTheFirstView) {
  auto* toolbar = window->findChild<plot::NavigationToolbar*>();
  const test_support::PlotView first = test_support::view_of(plot);
  // Over the curve between the two annotated points: both leave the view.
  test_support::trigger(toolbar, "zoom");
  // Drags from 0.3 to 0.6 of the first box in each direction. The annotated points at γ 0.75 and 1
  // fall outside this view, so both boxes and both arrows hide.
  test_support::drag(plot, test_support::in_first_box(plot, 0.3, 0.3), test_support::in_first_box(plot, 0.6, 0.6));
  const test_support::PlotView zoomed = test_support::view_of(plot);
  // The annotations' room is that of the home view; only the wider tick labels of the zoom take a little.
  const QRect box = zoomed.front().rect;
  EXPECT_EQ(box.top(), first.front().rect.top());
  EXPECT_EQ(box.height(), first.front().rect.height());
  EXPECT_GE(box.width(), 0.95 * first.front().rect.width());
  for (RoundedTextItem* box : annotation_boxes(plot)) EXPECT_FALSE(box->visible()) << box->text().toStdString();
  for (int i = 0; i < plot->itemCount(); ++i) {
    if (auto* arrow = qobject_cast<QCPItemLine*>(plot->item(i))) {
      EXPECT_FALSE(arrow->visible());
    }
  }

  test_support::trigger(toolbar, "home");
  // Home must restore exactly the first view and show the annotations again.
  EXPECT_EQ(test_support::view_of(plot), first);
  for (RoundedTextItem* box : annotation_boxes(plot)) EXPECT_TRUE(box->visible()) << box->text().toStdString();
}

// The gamma window of every module, opened as the user does.
TEST(GammaWindowNavigation, EveryModulesPlotZoomsPansStepsAndComesHomeExactly) {
  // Records dialogs instead of showing them. The empty list at the end means no module raised a
  // message box.
  ui::ScopedDialogRecorder dialogs;
  for (const char* module_key : {"box", "solid", "airfoil", "airfoil_box"}) {
    SCOPED_TRACE(module_key);
    std::unique_ptr<QWidget> module(open_module_window(module_key, nullptr));
    // Opened through the module's own command path, not through open_gamma_window.
    static_cast<ModuleWindow*>(module.get())->show_gamma_analysis();
    QApplication::processEvents();
    auto* plot = module->findChild<QCustomPlot*>("gamma_plot");
    ASSERT_NE(plot, nullptr);
    // The toolbar is looked for under the plot's parent widget.
    test_support::expect_navigation_round_trip(plot, plot->parentWidget()->findChild<plot::NavigationToolbar*>());
  }
  EXPECT_TRUE(dialogs->boxes.empty());
}

TEST(GammaWindow, WithoutFooterThereIsNoBottomBand) {
  QWidget owner;
  GammaWindowContent content = torsion_box_gamma_content(default_results());
  // Without a footer, no widget named gamma_footer is created. The stack-held owner deletes the
  // window when the test ends.
  content.footer.reset();
  QWidget* window = open_gamma_window(&owner, content);
  EXPECT_EQ(window->findChild<QWidget*>("gamma_footer"), nullptr);
}

}  // namespace
}  // namespace orvanta
