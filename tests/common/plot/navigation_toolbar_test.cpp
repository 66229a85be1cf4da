// The navigation toolbar every plot window shares: zoom to a rectangle, pan,
// back, forward and home, the pointer coordinates and the proposed file name.
// Ranges and pixels are those of the small test plot built here.
#include "common/plot/navigation_toolbar.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "common/ui/dialog_recorder.h"

namespace plot {
namespace {

class NavigationToolbarTest : public ::testing::Test {
 protected:
  NavigationToolbarTest() {
    figure = new QCustomPlot(&window);
    style_figure(figure);
    boxes = create_subplots(figure, 1, 2);
    for (QCPAxisRect* box : boxes) {
      add_line(box, {0.0, 10.0}, {0.0, 10.0});
      box->axis(QCPAxis::atBottom)->setRange(0.0, 10.0);
      box->axis(QCPAxis::atLeft)->setRange(0.0, 10.0);
    }
    toolbar = new NavigationToolbar(figure, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(figure, 1);
    layout->addWidget(toolbar);
    window.resize(800, 500);
    window.show();
    figure->replot();
  }

  QCPRange x_of(int box) const { return boxes[static_cast<std::size_t>(box)]->axis(QCPAxis::atBottom)->range(); }
  QCPRange y_of(int box) const { return boxes[static_cast<std::size_t>(box)]->axis(QCPAxis::atLeft)->range(); }
  QPoint at(int box, double x, double y) const {
    const QCPAxisRect* r = boxes[static_cast<std::size_t>(box)];
    return QPoint(static_cast<int>(r->axis(QCPAxis::atBottom)->coordToPixel(x)),
                  static_cast<int>(r->axis(QCPAxis::atLeft)->coordToPixel(y)));
  }
  void drag(const QPoint& from, const QPoint& to) {
    QTest::mousePress(figure, Qt::LeftButton, {}, from);
    QTest::mouseMove(figure, (from + to) / 2);
    QTest::mouseMove(figure, to);
    QTest::mouseRelease(figure, Qt::LeftButton, {}, to);
  }
  void trigger(const char* name) { toolbar->findChild<QAction*>(name)->trigger(); }

  ui::ScopedDialogRecorder dialogs;
  QWidget window;
  QCustomPlot* figure = nullptr;
  std::vector<QCPAxisRect*> boxes;
  NavigationToolbar* toolbar = nullptr;
};

TEST_F(NavigationToolbarTest, ZoomToRectangleChangesOnlyTheBoxUnderThePointer) {
  trigger("zoom");
  EXPECT_EQ(toolbar->mode(), NavigationToolbar::Mode::Zoom);
  drag(at(0, 2.0, 8.0), at(0, 6.0, 4.0));
  EXPECT_NEAR(x_of(0).lower, 2.0, 0.1);
  EXPECT_NEAR(x_of(0).upper, 6.0, 0.1);
  EXPECT_NEAR(y_of(0).lower, 4.0, 0.1);
  EXPECT_NEAR(y_of(0).upper, 8.0, 0.1);
  EXPECT_EQ(x_of(1), QCPRange(0.0, 10.0));
}

TEST_F(NavigationToolbarTest, TinyZoomGesturesAreIgnored) {
  trigger("zoom");
  const QPoint start = at(1, 5.0, 5.0);
  drag(start, start + QPoint(3, 40));
  EXPECT_EQ(x_of(1), QCPRange(0.0, 10.0));
  EXPECT_EQ(y_of(1), QCPRange(0.0, 10.0));
}

TEST_F(NavigationToolbarTest, PanMovesTheBoxWithThePointer) {
  trigger("pan");
  EXPECT_EQ(toolbar->mode(), NavigationToolbar::Mode::Pan);
  drag(at(1, 5.0, 5.0), at(1, 3.0, 6.0));
  EXPECT_NEAR(x_of(1).lower, 2.0, 0.1);
  EXPECT_NEAR(x_of(1).upper, 12.0, 0.1);
  EXPECT_NEAR(y_of(1).lower, -1.0, 0.1);
  EXPECT_EQ(x_of(0), QCPRange(0.0, 10.0));
  // The plain top edge follows the bottom axis.
  EXPECT_EQ(boxes[1]->axis(QCPAxis::atTop)->range(), x_of(1));
}

TEST_F(NavigationToolbarTest, BackForwardAndHomeWalkTheViewHistory) {
  trigger("zoom");
  drag(at(0, 2.0, 8.0), at(0, 6.0, 4.0));
  const QCPRange zoomed = x_of(0);
  trigger("pan");
  drag(at(0, 4.0, 6.0), at(0, 3.0, 6.0));
  const QCPRange panned = x_of(0);
  EXPECT_NE(panned, zoomed);

  trigger("back");
  EXPECT_EQ(x_of(0), zoomed);
  trigger("back");
  EXPECT_EQ(x_of(0), QCPRange(0.0, 10.0));
  trigger("forward");
  EXPECT_EQ(x_of(0), zoomed);
  trigger("forward");
  EXPECT_EQ(x_of(0), panned);
  trigger("home");
  EXPECT_EQ(x_of(0), QCPRange(0.0, 10.0));
}

TEST_F(NavigationToolbarTest, WithoutAModeDraggingChangesNothing) {
  drag(at(0, 2.0, 8.0), at(0, 6.0, 4.0));
  EXPECT_EQ(x_of(0), QCPRange(0.0, 10.0));
  trigger("pan");
  trigger("pan");
  EXPECT_EQ(toolbar->mode(), NavigationToolbar::Mode::None);
}

TEST_F(NavigationToolbarTest, PointerCoordinatesFollowEveryViewChangeWithoutAMove) {
  // "x=… y=…" -> x
  const auto shown_x = [&] { return toolbar->coordinates_text().section(' ', 0, 0).mid(2).toDouble(); };
  trigger("zoom");
  drag(at(0, 2.0, 8.0), at(0, 6.0, 4.0));
  // The pointer rests where x was 6; in the zoomed view [2, 6] that pixel is x = 2 + 0.6 * 4.
  EXPECT_NEAR(shown_x(), 4.4, 0.05);
  trigger("home");
  EXPECT_NEAR(shown_x(), 6.0, 0.05);
  trigger("back");  // home was recorded as the newest view
  EXPECT_NEAR(shown_x(), 4.4, 0.05);
}

TEST_F(NavigationToolbarTest, ProposedFileNameHasNoCharacterFileSystemsRefuse) {
  toolbar->set_suggested_file_name(QStringLiteral("Wing twist – V = 16.67 m/s | ISPOD V_D <a\\b:c*d?\"e>.png"));
  EXPECT_EQ(toolbar->suggested_file_name(), QStringLiteral("Wing twist – V = 16.67 m_s _ ISPOD V_D _a_b_c_d__e_.png"));
}

TEST_F(NavigationToolbarTest, PointerCoordinatesInsideABoxOnly) {
  QTest::mouseMove(figure, at(1, 2.5, 7.5));
  EXPECT_TRUE(toolbar->coordinates_text().startsWith(QStringLiteral("x=2.5")))
      << toolbar->coordinates_text().toStdString();
  EXPECT_TRUE(toolbar->coordinates_text().contains(QStringLiteral("y=7.5")));
  QTest::mouseMove(figure, QPoint(1, 1));
  EXPECT_TRUE(toolbar->coordinates_text().isEmpty());
}

TEST_F(NavigationToolbarTest, PointerCoordinatesClearWhenThePointerLeavesThePlot) {
  trigger("zoom");
  drag(at(0, 2.0, 8.0), at(0, 6.0, 4.0));
  ASSERT_FALSE(toolbar->coordinates_text().isEmpty());
  // What the plot hears when the pointer moves on to the toolbar's buttons.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(figure, &leave);
  EXPECT_TRUE(toolbar->coordinates_text().isEmpty()) << toolbar->coordinates_text().toStdString();
  // A view change does not bring back the place the pointer left.
  trigger("back");
  EXPECT_TRUE(toolbar->coordinates_text().isEmpty()) << toolbar->coordinates_text().toStdString();
}

TEST_F(NavigationToolbarTest, ProposedFileNameIsTheWindowTitleUnlessOneIsSet) {
  struct Case {
    QString window_title;
    QString set_name;  // empty: none set
    QString proposed;
  };
  const Case cases[] = {
      {"", "", "image.png"},
      {"Galerkin convergence", "", "Galerkin convergence.png"},
      {"V_D: t1/t3 study", "", "V_D_ t1_t3 study.png"},
      {"Galerkin convergence", "twist.png", "twist.png"},
  };
  for (const Case& c : cases) {
    QWidget owner;
    owner.setWindowTitle(c.window_title);
    NavigationToolbar named(figure, &owner);
    if (!c.set_name.isEmpty()) named.set_suggested_file_name(c.set_name);
    EXPECT_EQ(named.suggested_file_name().toStdString(), c.proposed.toStdString());
  }
  window.setWindowTitle("Gamma / V_D");
  trigger("save");  // cancelled
  ASSERT_EQ(dialogs->file_requests.size(), 1u);
  EXPECT_EQ(dialogs->file_requests[0].suggested_path.toStdString(), "Gamma _ V_D.png");
}

TEST_F(NavigationToolbarTest, SaveWritesAPngThroughTheDialogSeamAndSaysWhere) {
  QTemporaryDir dir;
  toolbar->set_save_resolution(200.0);
  dialogs->file_answers.push_back(dir.filePath("figure"));
  trigger("save");
  // The dialog knows the suffix before it asks about overwriting "figure.png".
  ASSERT_EQ(dialogs->file_requests.size(), 1u);
  EXPECT_EQ(dialogs->file_requests[0].default_suffix, "png");
  const QImage image(dir.filePath("figure.png"));
  EXPECT_EQ(image.size(), figure->size() * 2);
  // The confirmation every written file of Quellis gets.
  ASSERT_EQ(dialogs->boxes.size(), 1u);
  EXPECT_EQ(dialogs->boxes[0].icon, ui::BoxIcon::Information);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("Export"));
  EXPECT_EQ(dialogs->boxes[0].text, "Saved to:\n" + QDir::toNativeSeparators(dir.filePath("figure.png")));

  trigger("save");  // cancelled
  EXPECT_EQ(dialogs->boxes.size(), 1u);

  dialogs->file_answers.push_back(dir.filePath("missing/figure.png"));
  trigger("save");
  ASSERT_EQ(dialogs->boxes.size(), 2u);
  EXPECT_EQ(dialogs->boxes[1].icon, ui::BoxIcon::Critical);
  EXPECT_EQ(dialogs->boxes[1].title, QStringLiteral("Error saving file"));
}

}  // namespace
}  // namespace plot
