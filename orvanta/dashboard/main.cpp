// Orvanta: estimates the static aeroelastic divergence speed of a tapered wing.
#include <string>

#include <QApplication>
#include <QWidget>

#include "common/cli/command_line.h"
#include "common/ui/application_identity.h"
#include "common/ui/font_substitution.h"
#include "orvanta/dashboard/dashboard_gui.h"
#include "orvanta/dashboard/feature_commands.h"
#include "orvanta/window_kit/return_presses_buttons.h"
#include "orvanta/window_kit/serbian_dialog_words.h"

namespace {

std::string usage() {
  return std::string(
             "usage: orvanta [Qt options]\n"
             "       orvanta --help | --version\n"
             "Opens the dashboard of Orvanta (Serbian interface): the static aeroelastic\n"
             "divergence speed of a tapered wing at a characteristic section, with four\n"
             "section models, reports, parametric studies and a test engine.\n"
             "\n"
             "Options:\n"
             "  -h, --help           print this text and exit\n"
             "  --version            print the version and exit\n"
             "\n") +
         std::string(cli::qt_options_text());
}

}  // namespace

int main(int argc, char** argv) {
  // Before QApplication: help and version need no display.
  const cli::CommandLine line = cli::read_command_line(argc, argv);
  if (line.request != cli::Request::run) return cli::answer(line, "orvanta", usage());
  QApplication app(argc, argv);
  ui::set_application_identity(QStringLiteral("org.wingdivergence.Orvanta"));
  ui::install_font_substitutions();
  orvanta::press_focused_buttons_with_return(app);
  ui::set_dialog_words(orvanta::serbian_dialog_words());
  orvanta::register_feature_commands();
  QWidget* dashboard = orvanta::create_main_window();
  dashboard->show();
  return QApplication::exec();
}
