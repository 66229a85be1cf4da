// The dashboard, the module windows and the studies open where the user left
// them when that fits the screen (1920x1200 here), else maximized as before.
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>
#include <QPointer>
#include <QSettings>
#include <QWidget>

#include "common/ui/remembered_geometry.h"
#include "orvanta/dashboard/dashboard_gui.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/module_factory.h"
#include "orvanta/studies/relative_thickness_study_window.h"
#include "orvanta/studies/wall_thickness_study_window.h"

namespace orvanta {
namespace {

struct RememberedWindow {
  const char* name;  // the window's name in the settings
  // Opens the window the way the program does, below the dashboard given.
  std::function<QWidget*(QWidget* dashboard)> open;
};

ModuleWindow* module_of(ModelKind kind, QWidget* dashboard) {
  return static_cast<ModuleWindow*>(open_module_window(kind, dashboard));
}

std::vector<RememberedWindow> remembered_windows() {
  return {
      {"dashboard", [](QWidget* dashboard) { return dashboard; }},
      {"torsion_box", [](QWidget* d) { return module_of(ModelKind::TorsionBox, d); }},
      {"solid_rect", [](QWidget* d) { return module_of(ModelKind::SolidRect, d); }},
      {"full_naca", [](QWidget* d) { return module_of(ModelKind::FullNaca, d); }},
      {"naca_box", [](QWidget* d) { return module_of(ModelKind::NacaBox, d); }},
      {"wall_thickness_study",
       [](QWidget* d) {
         return open_wall_thickness_study(*module_of(ModelKind::TorsionBox, d), torsion_box_wall_study());
       }},
      {"relative_thickness_study",
       [](QWidget* d) { return open_relative_thickness_study(*module_of(ModelKind::SolidRect, d)); }},
  };
}

// The window's name in test output.
void PrintTo(const RememberedWindow& window, std::ostream* out) { *out << window.name; }

// Kept with a title bar of 30 pixels above the window.
void keep(const QString& name, const QRect& client) {
  ui::keep_geometry(name, {client, client.adjusted(0, -30, 0, 0), false});
}

class RememberedWindows : public ::testing::TestWithParam<RememberedWindow> {
 protected:
  void SetUp() override { QSettings().clear(); }

  // The window, opened with the dashboard that owns it.
  QWidget* open() {
    dashboard_.reset(create_main_window());
    return GetParam().open(dashboard_.get());
  }

  std::unique_ptr<QWidget> dashboard_;
};

TEST_P(RememberedWindows, OpenMaximizedAsBeforeWhenNothingIsKept) {
  EXPECT_TRUE(open()->windowState() & Qt::WindowMaximized);
}

TEST_P(RememberedWindows, OpenWhereTheyWereLeftWhenThatFitsTheScreen) {
  keep(GetParam().name, {120, 90, 1200, 800});
  QWidget* window = open();
  EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->geometry(), QRect(120, 90, 1200, 800));
}

TEST_P(RememberedWindows, OpenMaximizedWhenWhatIsKeptNoLongerFitsTheScreen) {
  keep(GetParam().name, {1000, 90, 1200, 800});  // a wider screen's right half
  QWidget* window = open();
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_NE(window->geometry().topLeft(), QPoint(1000, 90));
}

TEST_P(RememberedWindows, KeepTheirGeometryWhenTheyGoWithTheDashboard) {
  QPointer<QWidget> window = open();
  window->show();
  window->showNormal();
  window->setGeometry(200, 150, 1100, 750);
  dashboard_.reset();
  EXPECT_TRUE(window.isNull());
  const QSettings settings;
  EXPECT_EQ(settings.value(QString("windows/") + GetParam().name + "/geometry").toRect(), QRect(200, 150, 1100, 750));
  EXPECT_FALSE(settings.value(QString("windows/") + GetParam().name + "/maximized").toBool());
}

INSTANTIATE_TEST_SUITE_P(Orvanta, RememberedWindows, ::testing::ValuesIn(remembered_windows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
