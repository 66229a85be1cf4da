#include "orvanta/materials/material_database_gui.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/ui/read_only_text.h"
#include "orvanta/drawing_engine/sketch_view.h"
#include "orvanta/materials/material_sketch.h"
#include "orvanta/materials/material_text.h"
#include "orvanta/materials/sigma_epsilon_diagram.h"
#include "orvanta/presentation/palette.h"
#include "orvanta/window_kit/drop_down_rows.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/scroll_bar_style.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/wheel_with_focus.h"

namespace orvanta {
namespace {

constexpr int selection_card_width = 330;

// Drop-down lists of this window: light field, dark text.
QComboBox* make_list(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setEditable(false);
  list->setFont(styled::font(10));
  QPalette palette = list->palette();
  for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
    palette.setColor(role, QColor(colours::entry_bg));
  }
  for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    palette.setColor(role, QColor(colours::entry_fg));
  }
  list->setPalette(palette);
  wheel_only_with_focus(list);
  // A style sheet of its own (here the one of show_every_row): a drop-down
  // that only has a palette of its own, under the style-sheeted cards of this
  // window, left about 2.5 kB in Qt's style caches each time the window was
  // opened (window soak).
  show_every_row(list);
  return list;
}

}  // namespace

MaterialDatabaseGUI::MaterialDatabaseGUI(QWidget* root) : QObject(root), root_(root), colors_(dashboard_palette()) {
  build_ui();
  draw_material_sketch();
  update_material_list();
}

void MaterialDatabaseGUI::build_ui() {
  styled::fill_background(root_, styled::colour(colors_, "bg"));
  auto* layout = new QVBoxLayout(root_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(styled::header_band(colors_,
                                        {.title = "Baza materijala",
                                         .subtitle = "Metali - Kompoziti / lamina - Vlakna - Polimeri / matrice",
                                         .subtitle_size = 10,
                                         .left = 24,
                                         .title_top = 18,
                                         .subtitle_bottom = 16},
                                        root_));
  // The cards at the window's size; on a small screen (800 x 600) they scroll.
  auto* scroll = new QScrollArea(root_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  styled::fill_background(content, styled::colour(colors_, "bg"));
  auto* body = new QHBoxLayout(content);
  body->setContentsMargins(24, 18, 24, 18);
  body->setSpacing(16);
  body->addWidget(make_selection_card(content));
  body->addWidget(make_diagram_card(content), 1);
  scroll->setWidget(content);
  styled::fill_background(scroll->viewport(), styled::colour(colors_, "bg"));
  scroll->setStyleSheet(dark_scroll_bar_style(colors_));
  layout->addWidget(scroll, 1);
}

QPushButton* MaterialDatabaseGUI::make_button(const QString& text, QWidget* parent) const {
  return styled::flat_button(text, {.size = 10, .pad_x = 10, .pad_y = 7}, parent);
}

QWidget* MaterialDatabaseGUI::make_selection_card(QWidget* parent) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), parent);
  card->setFixedWidth(selection_card_width);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(18, 18, 18, 10);
  layout->setSpacing(0);
  const QString text = styled::colour(colors_, "text");
  layout->addWidget(styled::label("Izbor materijala", styled::colour(colors_, "blue"), 14, true, card));
  layout->addSpacing(8);

  layout->addWidget(styled::label("Kategorija", text, 9, true, card));
  layout->addSpacing(4);
  category_list_ = make_list(card);
  for (const MaterialCategory& category : get_materials()) category_list_->addItem(to_qstring(category.name));
  connect(category_list_, &QComboBox::currentIndexChanged, this, [this] { update_material_list(); });
  layout->addWidget(category_list_);
  layout->addSpacing(12);

  layout->addWidget(styled::label("Materijal", text, 9, true, card));
  layout->addSpacing(4);
  material_list_ = make_list(card);
  connect(material_list_, &QComboBox::currentIndexChanged, this, [this] { show_material(); });
  layout->addWidget(material_list_);
  layout->addSpacing(14);

  QPushButton* show = make_button("Prikaži osobine", card);
  connect(show, &QPushButton::clicked, this, [this] { show_material(); });
  layout->addWidget(show);
  layout->addSpacing(8);
  QPushButton* close = make_button("Zatvori", card);
  connect(close, &QPushButton::clicked, root_, &QWidget::close);
  layout->addWidget(close);
  layout->addSpacing(18 + 8);

  sketch_canvas_ = new drawing::SketchView(drawing::Sketch{}, drawing::SketchView::Fit::Fixed, card);
  layout->addWidget(sketch_canvas_, 0, Qt::AlignLeft);
  layout->addStretch(1);
  return card;
}

QWidget* MaterialDatabaseGUI::make_diagram_card(QWidget* parent) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), parent);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(20, 18, 20, 20);
  layout->setSpacing(0);
  layout->addWidget(styled::label("σ-ε dijagram i karakteristike", styled::colour(colors_, "blue"), 14, true, card));
  layout->addSpacing(8);

  QFrame* canvas_frame = styled::panel(styled::colour(colors_, "output"), styled::colour(colors_, "line"), card);
  auto* canvas_layout = new QVBoxLayout(canvas_frame);
  canvas_layout->setContentsMargins(1, 1, 1, 1);
  diagram_ = new drawing::SketchView(drawing::Sketch{}, drawing::SketchView::Fit::StretchWidth, canvas_frame);
  diagram_->setMinimumWidth(static_cast<int>(kSigmaEpsilonMinWidth));  // never laid out wider than shown
  diagram_->installEventFilter(this);
  canvas_layout->addWidget(diagram_);
  layout->addWidget(canvas_frame);
  layout->addSpacing(12);

  property_text_ = new QPlainTextEdit(card);
  property_text_->setObjectName("property_text");
  property_text_->setReadOnly(true);
  ui::select_without_drag(property_text_);
  property_text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  property_text_->setFrameShape(QFrame::NoFrame);
  property_text_->setFont(styled::font(11, false, "Consolas"));
  property_text_->document()->setDocumentMargin(14);
  property_text_->setStyleSheet(QString("QPlainTextEdit { background-color: %1; color: %2; }")
                                    .arg(styled::colour(colors_, "output"), styled::colour(colors_, "text")));
  layout->addWidget(property_text_, 1);
  return card;
}

void MaterialDatabaseGUI::draw_material_sketch() { sketch_canvas_->set_sketch(material_sketch(colors_)); }

const Material* MaterialDatabaseGUI::selected_material() const {
  const MaterialCategory* category = find_category(category_list_->currentText().toStdString());
  return category ? find_material(*category, material_list_->currentText().toStdString()) : nullptr;
}

void MaterialDatabaseGUI::update_material_list() {
  const MaterialCategory* category = find_category(category_list_->currentText().toStdString());
  {
    const QSignalBlocker quiet(material_list_);
    material_list_->clear();
    if (category) {
      for (const Material& material : category->materials) material_list_->addItem(to_qstring(material.name));
    }
    material_list_->setCurrentIndex(material_list_->count() > 0 ? 0 : -1);
  }
  show_material();
}

void MaterialDatabaseGUI::show_material() {
  const Material* material = selected_material();
  const std::string category = category_list_->currentText().toStdString();
  property_text_->setPlainText(material ? to_qstring(material_text(material->name, category, material->properties))
                                        : "");
  redraw_diagram();
}

void MaterialDatabaseGUI::draw_sigma_epsilon(const std::string& name, const std::string& /*category*/,
                                             const MaterialProperties* properties) {
  diagram_->set_sketch(sigma_epsilon_sketch(name, properties, diagram_->width(), colors_));
}

void MaterialDatabaseGUI::redraw_diagram() {
  const Material* material = selected_material();
  draw_sigma_epsilon(material ? material->name : "", category_list_->currentText().toStdString(),
                     material ? &material->properties : nullptr);
}

bool MaterialDatabaseGUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == diagram_ && event->type() == QEvent::Resize) redraw_diagram();
  return QObject::eventFilter(watched, event);
}

QWidget* open_material_database(const Owner& owner) {
  QWidget* window =
      managed_toplevel(owner, "Baza materijala", {.geometry = "980x720", .maximize = true, .transient = false});
  new MaterialDatabaseGUI(window);
  window->show();
  return window;
}

}  // namespace orvanta
