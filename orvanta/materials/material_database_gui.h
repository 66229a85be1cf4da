#pragma once
// The material database window: pick a category and a material, read its
// properties and its simplified stress-strain diagram. It shows the pure
// table, text and drawings of this folder and computes nothing itself.
#include <string>

#include <QObject>

#include "orvanta/materials/material_table.h"
#include "orvanta/window_kit/window_owner.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvanta {

namespace drawing {
class SketchView;
}

class MaterialDatabaseGUI : public QObject, public WindowOwner {
  Q_OBJECT

 public:
  // Builds the window on `root` (a top-level window it lives and dies with)
  // and shows the first material of "Metali".
  explicit MaterialDatabaseGUI(QWidget* root);

  QWidget* root() const override { return root_; }
  const Palette* colors() const override { return &colors_; }

  // Fills the material list of the selected category, selects its first
  // material and shows it.
  void update_material_list();
  // Shows the selected material's text and diagram.
  void show_material();
  void draw_material_sketch();
  // Redraws the diagram at the canvas's current width; no properties: the
  // request to pick a material.
  void draw_sigma_epsilon(const std::string& name, const std::string& category, const MaterialProperties* properties);

  QComboBox* category_list() const { return category_list_; }
  QComboBox* material_list() const { return material_list_; }
  QPlainTextEdit* property_text() const { return property_text_; }
  drawing::SketchView* diagram() const { return diagram_; }
  drawing::SketchView* sketch_canvas() const { return sketch_canvas_; }

 protected:
  // The diagram follows the width of its canvas.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_ui();
  QWidget* make_selection_card(QWidget* parent);
  QWidget* make_diagram_card(QWidget* parent);
  QPushButton* make_button(const QString& text, QWidget* parent) const;
  const Material* selected_material() const;
  void redraw_diagram();

  QWidget* root_;
  Palette colors_;
  QComboBox* category_list_ = nullptr;
  QComboBox* material_list_ = nullptr;
  QPlainTextEdit* property_text_ = nullptr;
  drawing::SketchView* diagram_ = nullptr;
  drawing::SketchView* sketch_canvas_ = nullptr;
};

// Opens a new material database window owned by `owner` (the dashboard):
// "Baza materijala", 980 x 720, maximized, closing with its owner.
QWidget* open_material_database(const Owner& owner);

}  // namespace orvanta
