// Orvanta: estimates the static aeroelastic divergence speed of a tapered wing.
#include <iostream>

#include <QApplication>
#include <QWidget>

#include "common/version/version_option.h"
#include "orvanta/app/dashboard_gui.h"
#include "orvanta/app/feature_commands.h"
#include "orvanta/shell/font_substitution.h"
#include "orvanta/shell/return_presses_buttons.h"
#include "orvanta/shell/serbian_dialog_words.h"

int main(int argc, char** argv) {
  if (project_version::asks_for_version(argc, argv)) {
    project_version::print_version(std::cout, "orvanta");
    return 0;
  }
  QApplication app(argc, argv);
  orvanta::install_font_substitutions();
  orvanta::press_focused_buttons_with_return(app);
  ui::set_dialog_words(orvanta::serbian_dialog_words());
  orvanta::register_feature_commands();
  QWidget* dashboard = orvanta::create_main_window();
  dashboard->show();
  return QApplication::exec();
}
