// Windows open where the user left them, but only where that still fits the
// screen. The offscreen screen is 800x600 with nothing taken from it.
#include "common/ui/remembered_geometry.h"

#include <memory>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class RememberedGeometry : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }

  // Kept with a title bar of 30 pixels above the window.
  static void keep(const QString& name, const QRect& client, bool maximized = false) {
    ui::keep_geometry(name, {client, client.adjusted(0, -30, 0, 0), maximized});
  }

  // A window at its default placement.
  static std::unique_ptr<QWidget> placed_window() {
    auto window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 300, 200);
    return window;
  }
};

TEST_F(RememberedGeometry, AFrameFitsWhenItLiesWhollyInTheArea) {
  const QRect area(0, 0, 800, 600);
  struct Case {
    QRect frame;
    bool fits;
  };
  const Case cases[] = {
      {{0, 0, 800, 600}, true},     // the whole area
      {{10, 10, 300, 200}, true},   // inside
      {{-1, 0, 300, 200}, false},   // one pixel off the left
      {{0, -1, 300, 200}, false},   // the title bar above the top
      {{501, 0, 300, 200}, false},  // one pixel off the right
      {{0, 401, 300, 200}, false},  // one pixel below
      {{0, 0, 801, 600}, false},    // wider than the screen
      {{}, false},                  // nothing kept
  };
  for (const Case& c : cases) EXPECT_EQ(ui::fits_in(c.frame, area), c.fits) << c.frame.x() << "," << c.frame.y();
}

TEST_F(RememberedGeometry, AWindowOpensWhereTheLastOneWasLeft) {
  {
    auto first = placed_window();
    ui::remember_geometry(first.get(), "main");
    first->show();
    first->setGeometry(40, 60, 420, 310);
    first->hide();
  }
  auto second = placed_window();
  EXPECT_TRUE(ui::remember_geometry(second.get(), "main"));
  EXPECT_EQ(second->geometry(), QRect(40, 60, 420, 310));
  auto other = placed_window();
  EXPECT_FALSE(ui::remember_geometry(other.get(), "plot"));  // each name on its own
  EXPECT_EQ(other->geometry(), QRect(100, 100, 300, 200));
}

// A window deleted with its owner is never hidden first: what it showed last is kept.
TEST_F(RememberedGeometry, AWindowDeletedWhileShownIsRememberedToo) {
  {
    auto window = placed_window();
    ui::remember_geometry(window.get(), "module");
    window->show();
    window->setGeometry(20, 50, 500, 400);
  }
  auto again = placed_window();
  EXPECT_TRUE(ui::remember_geometry(again.get(), "module"));
  EXPECT_EQ(again->geometry(), QRect(20, 50, 500, 400));
}

TEST_F(RememberedGeometry, AGeometryThatNoLongerFitsTheScreenGivesTheDefaultPlacement) {
  const QRect cases[] = {
      {0, 10, 1200, 500}, {600, 400, 300, 250}, {3000, 100, 300, 200}, {10, 20, 300, 200}, {10, 40, 300, 200}};
  for (const QRect& kept : cases) {
    keep("dashboard", kept);
    auto window = placed_window();
    const bool fits = QGuiApplication::primaryScreen()->availableGeometry().contains(kept.adjusted(0, -30, 0, 0));
    EXPECT_EQ(ui::remember_geometry(window.get(), "dashboard"), fits);
    EXPECT_EQ(window->geometry(), fits ? kept : QRect(100, 100, 300, 200));
  }
}

TEST_F(RememberedGeometry, AMaximizedWindowOpensMaximizedOverItsNormalGeometry) {
  keep("study", {50, 60, 400, 300}, true);
  auto window = placed_window();
  ASSERT_TRUE(ui::remember_geometry(window.get(), "study"));
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  window->showNormal();
  EXPECT_EQ(window->geometry(), QRect(50, 60, 400, 300));
}

// Settings as a session of random use left them, written by hand.
TEST_F(RememberedGeometry, ASettingTooSmallForTheWindowOrWithAFalseFrameIsNotTakenAsIs) {
  struct Case {
    const char* name;
    QRect geometry;
    QRect frame;
    bool maximized;
    bool restored;
  };
  const Case cases[] = {
      {"a window lower than its minimum, maximized", {10, 40, 700, 204}, {10, 10, 700, 234}, true, false},
      {"a window narrower than its minimum", {10, 40, 300, 400}, {10, 10, 300, 430}, false, false},
      {"one pixel of frame somewhere else", {20, 40, 500, 400}, {352, 715, 1, 1}, false, true},
      {"a frame that fits the screen round a window that does not", {500, 40, 500, 400}, {500, 10, 1, 1}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSettings settings;
    settings.setValue("windows/solid_rect/geometry", c.geometry);
    settings.setValue("windows/solid_rect/frame", c.frame);
    settings.setValue("windows/solid_rect/maximized", c.maximized);
    settings.sync();
    auto window = placed_window();
    window->setMinimumSize(400, 300);
    EXPECT_EQ(ui::remember_geometry(window.get(), "solid_rect"), c.restored);
    EXPECT_EQ(window->geometry(), c.restored ? c.geometry : QRect(100, 100, 400, 300));
    EXPECT_EQ(bool(window->windowState() & Qt::WindowMaximized), c.restored && c.maximized);
  }
}

TEST_F(RememberedGeometry, OnlyAShownNormalWindowOfItsLeastSizeIsKept) {
  {
    auto window = placed_window();
    window->setMinimumSize(250, 150);
    ui::remember_geometry(window.get(), "plot");
    window->setGeometry(10, 20, 1, 1);  // never shown: nothing kept
  }
  EXPECT_FALSE(QSettings().contains("windows/plot/geometry"));
  {
    auto window = placed_window();
    window->setMinimumSize(250, 150);
    ui::remember_geometry(window.get(), "plot");
    window->show();
    window->setGeometry(30, 40, 320, 260);
    window->showMaximized();  // the normal geometry stays the one kept
    window->hide();
  }
  auto again = placed_window();
  ASSERT_TRUE(ui::remember_geometry(again.get(), "plot"));
  EXPECT_TRUE(again->windowState() & Qt::WindowMaximized);
  again->showNormal();
  EXPECT_EQ(again->geometry(), QRect(30, 40, 320, 260));
}

}  // namespace
