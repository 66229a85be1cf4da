#pragma once
// The dashboard: the main window of Orvanta, from which the four calculation
// modules, the material database, the theory window and the about dialog open.
#include <functional>
#include <string>

#include <QObject>
#include <QString>

#include "orvanta/window_kit/window_owner.h"

class QGridLayout;
class QPushButton;
class QWidget;

namespace orvanta {

namespace drawing {
class SketchView;
}

class DashboardGUI : public QObject, public WindowOwner {
  Q_OBJECT

 public:
  // Builds the dashboard on `root`, which it lives and dies with.
  explicit DashboardGUI(QWidget* root);

  QWidget* root() const override { return root_; }
  const Palette* colors() const override { return &colors_; }

  void build_ui();
  void add_model_card(QGridLayout* parent, int row, int column, const QString& title, const QString& description,
                      const QString& button_text, std::function<QWidget*()> command, const std::string& sketch_key);
  void draw_section_sketch(drawing::SketchView* surface, const std::string& sketch_key);

  // Each opens a new, independent window and returns it (nullptr: not available).
  QWidget* open_torsionbox();
  QWidget* open_solid();
  QWidget* open_airfoil();
  QWidget* open_airfoil_box();
  QWidget* open_materials();
  QWidget* open_program_info();
  QWidget* open_about();

  // The dashboard button with this text (tests drive the dashboard through it).
  QPushButton* button(const QString& text) const;

 private:
  QWidget* make_header(QWidget* parent);
  QWidget* make_scrolling_content(QWidget* parent);
  QWidget* make_content(QWidget* parent);
  QWidget* make_intro_card(QWidget* parent);

  QWidget* root_;
  Palette colors_;
};

// The main window: titled, dark, maximized, with the dashboard built on it.
// Deleted when closed; its module windows and dialogs close with it.
QWidget* create_main_window();

}  // namespace orvanta
