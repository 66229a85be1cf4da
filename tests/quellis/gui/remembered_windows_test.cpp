// The main window and the windows it opens come back where the user left
// them when that fits the screen, else where the fit to the screen puts them.
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "common/ui/remembered_geometry.h"
#include "quellis/gui/divergence_window.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/help_window.h"

namespace quellis {
namespace {

struct Remembered {
  const char* name;
  std::function<QWidget*(GalerkinApp& main)> open;  // shown
};

std::vector<Remembered> remembered() {
  return {
      {"main", [](GalerkinApp& main) { return static_cast<QWidget*>(&main); }},
      {"divergence",
       [](GalerkinApp& main) {
         main.open_divergence();
         return static_cast<QWidget*>(main.findChildren<DivergenceWindow*>(Qt::FindDirectChildrenOnly).back());
       }},
      {"help",
       [](GalerkinApp& main) {
         main.open_help();
         return static_cast<QWidget*>(main.findChildren<HelpWindow*>(Qt::FindDirectChildrenOnly).back());
       }},
  };
}

// The whole available area below a title bar: as large as any window may ask.
QRect whole_area() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return area.adjusted(0, 30, 0, 0);
}

// The window's name in test output.
void PrintTo(const Remembered& window, std::ostream* out) { *out << window.name; }

// Kept with a title bar of 30 pixels above the window.
void keep(const QString& name, const QRect& client) {
  ui::keep_geometry(name, {client, client.adjusted(0, -30, 0, 0), false});
}

class RememberedWindows : public ::testing::TestWithParam<Remembered> {
 protected:
  void SetUp() override { QSettings().clear(); }

  QRect opened_geometry() {
    main_ = std::make_unique<GalerkinApp>();
    main_->show();
    QWidget* window = GetParam().open(*main_);
    window->show();
    const QRect geometry = window->geometry();
    main_.reset();
    return geometry;
  }

  std::unique_ptr<GalerkinApp> main_;
};

TEST_P(RememberedWindows, OpenWhereTheyWereLeftOnlyWhenThatFitsTheScreen) {
  const QRect placed = opened_geometry();
  QSettings().clear();
  keep(GetParam().name, whole_area());
  EXPECT_EQ(opened_geometry(), whole_area());
  keep(GetParam().name, whole_area().translated(40, 0));  // its right edge off the screen
  EXPECT_EQ(opened_geometry(), placed);
}

TEST_P(RememberedWindows, KeepWhereTheyWereLeft) {
  const QRect placed = opened_geometry();
  EXPECT_EQ(QSettings().value(QString("windows/") + GetParam().name + "/geometry").toRect(), placed);
}

INSTANTIATE_TEST_SUITE_P(Quellis, RememberedWindows, ::testing::ValuesIn(remembered()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quellis
