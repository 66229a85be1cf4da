// Grabs every window of Orvanta the way a user meets it, on the screen the
// platform offers (scripts/screenshots.sh gives a fixed virtual screen), and
// writes the two PDF reports of the torsion-box module:
//   orvanta_screenshots README_DIR GUIDE_DIR PDF_DIR
// README_DIR gets the README's dashboard and torsion-box results, GUIDE_DIR
// the guide's other windows, PDF_DIR detailed_report.pdf and current_view.pdf.
// Windows are found and driven through their buttons, as a user would; file
// dialogs are answered and message boxes recorded, never shown. Exit status 1
// names every window or report that could not be made.
#include <cstdio>
#include <set>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "common/ui/dialog_recorder.h"
#include "common/ui/font_substitution.h"
#include "orvanta/dashboard/dashboard_gui.h"
#include "orvanta/dashboard/feature_commands.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/window_kit/serbian_dialog_words.h"
#include "tests/common/ui/temporary_settings.h"

namespace {

struct Folders {
  QDir readme;
  QDir guide;
  QDir pdf;
};

bool failed(const char* what, const QString& name) {
  std::fprintf(stderr, "%s: %s\n", what, qPrintable(name));
  return false;
}

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool save(QWidget* window, const QDir& dir, const QString& name) {
  if (!window) return failed("no window for", name);
  settle();
  const QString path = dir.filePath(name + ".png");
  if (!window->grab().save(path)) return failed("cannot write", path);
  std::printf("%s\n", qPrintable(path));
  return true;
}

QPushButton* button(QWidget* window, const QString& text) {
  if (!window) return nullptr;
  for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
    if (candidate->text() == text) return candidate;
  }
  return nullptr;
}

std::set<QWidget*> visible_windows() {
  std::set<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) windows.insert(widget);
  }
  return windows;
}

// Clicks the button and returns the window it opened, if any.
QWidget* press(QWidget* window, const QString& text) {
  QPushButton* target = button(window, text);
  if (!target) {
    failed("no button", text);
    return nullptr;
  }
  const std::set<QWidget*> before = visible_windows();
  target->click();
  settle();
  for (QWidget* now : visible_windows()) {
    if (!before.contains(now)) return now;
  }
  return nullptr;
}

// Scrolls the module's page so that the line that starts with `heading` is
// near the top, as a user scrolls to the results.
bool scroll_page_to(QWidget* module, const QString& heading) {
  auto* window = dynamic_cast<orvanta::ModuleWindow*>(module);
  if (!window) return failed("no page to scroll to", heading);
  orvanta::OutputArea* page = window->output_area();
  for (QLabel* line : page->output_frame()->findChildren<QLabel*>()) {
    if (!line->text().startsWith(heading)) continue;
    page->verticalScrollBar()->setValue(line->mapTo(page->output_frame(), QPoint(0, 0)).y() - 16);
    settle();
    return true;
  }
  return failed("no line on the page", heading);
}

// The last box the program showed must be the one that reports success.
bool reported(ui::DialogRecorder& dialogs, const QString& title, const QString& name) {
  if (!dialogs.boxes.empty() && dialogs.boxes.back().title == title) return true;
  return failed("no success box for", dialogs.boxes.empty() ? name : name + ": " + dialogs.boxes.back().text);
}

// The torsion-box module: its pages, gamma window, study, test engine and
// both reports.
bool torsion_box(QWidget* dashboard, const Folders& out, ui::DialogRecorder& dialogs) {
  QWidget* module = press(dashboard, "Pokreni model Torzione kutije");
  bool ok = save(module, out.guide, "torsion_box_info");
  press(module, "🧮 Izračunaj");
  ok &= scroll_page_to(module, "8) Brzina divergencije");
  ok &= save(module, out.readme, "torsion_box_results");

  dialogs.file_answers.push_back(out.pdf.filePath("detailed_report.pdf"));
  press(module, "📄 Izveštaj");
  ok &= reported(dialogs, "Uspeh", "detailed_report.pdf");

  QWidget* report_dialog = press(module, "📄 Report prikaza");
  ok &= save(report_dialog, out.guide, "report_dialog");
  dialogs.file_answers.push_back(out.pdf.filePath("current_view.pdf"));
  press(report_dialog, "Sačuvaj PDF");
  ok &= reported(dialogs, "Report prikaza", "current_view.pdf");

  ok &= save(press(module, "📈 Graf gamma"), out.guide, "gamma");
  ok &= save(press(module, "📊 Param Study"), out.guide, "wall_thickness_study");

  QWidget* engine = press(module, "📚 TEST");
  ok &= save(engine, out.guide, "test_engine");
  if (engine) engine->close();

  press(module, "📐 Grafika");
  ok &= save(module, out.guide, "torsion_box_graphics");
  return ok;
}

// The other three modules after "Izračunaj", the NACA box's drawing and the
// solid section's study.
bool other_modules(QWidget* dashboard, const Folders& out) {
  QWidget* solid = press(dashboard, "Pokreni puni presek");
  press(solid, "🧮 Izračunaj");
  bool ok = save(solid, out.guide, "solid_rect_results");
  ok &= save(press(solid, "📊 Param Study"), out.guide, "relative_thickness_study");

  QWidget* airfoil = press(dashboard, "Pokreni aeroprofil");
  press(airfoil, "🧮 Izračunaj");
  ok &= save(airfoil, out.guide, "full_naca_results");

  QWidget* naca_box = press(dashboard, "Pokreni NACA Torzionu kutiju");
  press(naca_box, "🧮 Izračunaj");
  ok &= save(naca_box, out.guide, "naca_box_results");
  press(naca_box, "📐 Grafika");
  // On this screen the section stands below the planform: the page's end shows it.
  if (auto* window = dynamic_cast<orvanta::ModuleWindow*>(naca_box)) {
    QScrollBar* bar = window->output_area()->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
  }
  ok &= save(naca_box, out.guide, "naca_box_graphics");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const test_support::TemporarySettings settings;
  ui::install_font_substitutions();
  ui::set_dialog_words(orvanta::serbian_dialog_words());
  orvanta::register_feature_commands();
  const QStringList args = QApplication::arguments();
  if (args.size() != 4) {
    std::fprintf(stderr, "usage: orvanta_screenshots README_DIR GUIDE_DIR PDF_DIR\n");
    return 2;
  }
  const Folders out{QDir(args[1]), QDir(args[2]), QDir(args[3])};
  ui::ScopedDialogRecorder dialogs;

  QWidget* dashboard = orvanta::create_main_window();
  dashboard->show();
  bool ok = save(dashboard, out.readme, "dashboard");
  ok &= save(press(dashboard, "ABOUT"), out.guide, "about");
  ok &= save(press(dashboard, "INFO"), out.guide, "theory");
  ok &= save(press(dashboard, "Otvori bazu materijala"), out.guide, "materials");
  ok &= torsion_box(dashboard, out, dialogs.get());
  ok &= other_modules(dashboard, out);
  delete dashboard;
  return ok ? 0 : 1;
}
