#include "orvanta/dashboard/dashboard_gui.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/ui/delete_on_close.h"
#include "common/ui/remembered_geometry.h"
#include "orvanta/dashboard/about_dialog.h"
#include "orvanta/dashboard/card_sketches.h"
#include "orvanta/drawing_engine/sketch_view.h"
#include "orvanta/materials/material_database_gui.h"
#include "orvanta/modules/module_factory.h"
#include "orvanta/theory/program_info_gui.h"
#include "orvanta/window_kit/scroll_bar_style.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/window_placement.h"

namespace orvanta {

namespace {

// Between the title and the INFO button, however narrow the window.
constexpr int title_gap = 24;

struct ModelCard {
  const char* title;
  const char* description;
  const char* button;
  QWidget* (DashboardGUI::*command)();
  const char* sketch_key;
};

const ModelCard kModelCards[] = {
    {"Tankozidna Torziona kutija",
     "Model sa četiri nezavisne debljine zidova: prednji zid, gornja oplata, zadnji zid i donja oplata.",
     "Pokreni model Torzione kutije", &DashboardGUI::open_torsionbox, "box"},
    {"Puni pravougaoni presek",
     "Idealizovani puni presek sa Saint-Venantovom aproksimacijom torzione konstante pravougaonika.",
     "Pokreni puni presek", &DashboardGUI::open_solid, "solid"},
    {"Aeroprofil NACA 4/5",
     "Zatvorena tankozidna kontura celog aeroprofila. Gornja i donja oplata dobijaju se iz NACA koordinata.",
     "Pokreni aeroprofil", &DashboardGUI::open_airfoil, "airfoil"},
    {"Torziona kutija u NACA aeroprofilu",
     "Realističniji krilni presek: prednji i zadnji zid formiraju zatvorenu Torzionu kutiju, a gornja i donja oplata "
     "prate NACA profil.",
     "Pokreni NACA Torzionu kutiju", &DashboardGUI::open_airfoil_box, "airfoil_box"},
    {"Baza materijala",
     "Pregled tipičnih vrednosti za metale, kompozite, vlakna, matrice i polimere za preliminarne proračune.",
     "Otvori bazu materijala", &DashboardGUI::open_materials, "materials"},
};

}  // namespace

DashboardGUI::DashboardGUI(QWidget* root) : QObject(root), root_(root), colors_(dashboard_palette()) { build_ui(); }

void DashboardGUI::build_ui() {
  root_->setWindowTitle("Aeroelastični proračun brzine divergencije - Dashboard");
  styled::fill_background(root_, styled::colour(colors_, "bg"));

  auto* layout = new QVBoxLayout(root_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(make_header(root_));
  layout->addWidget(make_scrolling_content(root_), 1);

  QLabel* footer =
      styled::label("Napomena: dashboard otvara svaki model u posebnom prozoru, dok glavni meni ostaje aktivan.",
                    styled::colour(colors_, "muted"), 9, false, root_);
  footer->setContentsMargins(36, 0, 0, 18);
  footer->setWordWrap(true);
  layout->addWidget(footer);
  _maximize_window(root_);
  ui::remember_geometry(root_, QStringLiteral("dashboard"));
}

QWidget* DashboardGUI::make_header(QWidget* parent) {
  QFrame* band = styled::panel(styled::colour(colors_, "navy"), {}, parent);
  auto* layout = new QVBoxLayout(band);
  layout->setContentsMargins(28, 0, 28, 20);
  layout->setSpacing(0);

  auto* top = new QHBoxLayout;
  QLabel* title = styled::label("Aeroelastični proračun brzine divergencije", "white", 20, true, band);
  title->setContentsMargins(0, 20, 0, 4);
  // On a narrow screen the title takes two lines rather than push the buttons off.
  title->setWordWrap(true);
  top->addWidget(title, 1, Qt::AlignTop);
  top->addSpacing(title_gap);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 18, 0, 4);
  buttons->setSpacing(8);
  QPushButton* info = styled::flat_button("INFO", {}, band);
  connect(info, &QPushButton::clicked, this, &DashboardGUI::open_program_info);
  QPushButton* about = styled::flat_button("ABOUT", {}, band);
  connect(about, &QPushButton::clicked, this, &DashboardGUI::open_about);
  QPushButton* exit = styled::flat_button("EXIT", {}, band);
  connect(exit, &QPushButton::clicked, root_, &QWidget::close);
  for (QPushButton* button : {info, about, exit}) buttons->addWidget(button);
  top->addLayout(buttons);
  layout->addLayout(top);

  layout->addWidget(styled::label("Dashboard za izbor modela preseka krila i baze materijala",
                                  styled::colour(colors_, "subtext"), 11, false, band));
  return band;
}

QWidget* DashboardGUI::make_intro_card(QWidget* parent) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), parent);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(22, 18, 22, 18);
  layout->setSpacing(5);
  layout->addWidget(
      styled::label("Izaberi tip konstrukcionog preseka", styled::colour(colors_, "text"), 15, true, card));
  QLabel* paragraph = styled::label(
      "Četiri proračunska modula koriste isti osnovni izraz za statičku aeroelastičnu divergenciju, dok baza "
      "materijala služi za brz pregled tipičnih inženjerskih svojstava.",
      styled::colour(colors_, "muted"), 10, false, card);
  styled::set_wrap_length(paragraph, 1100);
  layout->addWidget(paragraph);
  return card;
}

// The cards scroll when the screen is shorter than they are (1366 x 768);
// on a large screen nothing changes.
QWidget* DashboardGUI::make_scrolling_content(QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName("dashboard_scroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QWidget* content = make_content(scroll);
  styled::fill_background(content, styled::colour(colors_, "bg"));
  scroll->setWidget(content);
  styled::fill_background(scroll->viewport(), styled::colour(colors_, "bg"));
  scroll->setStyleSheet(dark_scroll_bar_style(colors_));
  return scroll;
}

QWidget* DashboardGUI::make_content(QWidget* parent) {
  auto* content = new QWidget(parent);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(34, 30, 34, 30);
  layout->setSpacing(22);
  layout->addWidget(make_intro_card(content));

  auto* cards = new QGridLayout;
  cards->setContentsMargins(0, 0, 0, 0);
  cards->setVerticalSpacing(10);
  cards->setColumnStretch(0, 1);
  int row = 0;
  for (const ModelCard& card : kModelCards) {
    const auto command = card.command;
    add_model_card(
        cards, row, 0, QString::fromUtf8(card.title), QString::fromUtf8(card.description),
        QString::fromUtf8(card.button), [this, command] { return (this->*command)(); }, card.sketch_key);
    ++row;
  }
  layout->addLayout(cards);
  layout->addStretch(1);
  return content;
}

void DashboardGUI::add_model_card(QGridLayout* parent, int row, int column, const QString& title,
                                  const QString& description, const QString& button_text,
                                  std::function<QWidget*()> command, const std::string& sketch_key) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), root_);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QLabel* heading = styled::label(title, styled::colour(colors_, "blue"), 12, true, card);
  heading->setContentsMargins(18, 10, 0, 4);
  layout->addWidget(heading);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(12, 0, 12, 10);
  body->setSpacing(14);
  auto* surface = new drawing::SketchView(drawing::Sketch{}, drawing::SketchView::Fit::Fixed, card);
  draw_section_sketch(surface, sketch_key);
  body->addWidget(surface, 0, Qt::AlignTop);

  auto* info = new QVBoxLayout;
  info->setSpacing(6);
  QLabel* text = styled::label(description, styled::colour(colors_, "text"), 9, false, card);
  styled::set_wrap_length(text, 900);
  info->addWidget(text);
  QPushButton* start = styled::flat_button(button_text, {}, card);
  connect(start, &QPushButton::clicked, this, [command] { command(); });
  info->addWidget(start, 0, Qt::AlignLeft);
  info->addStretch(1);
  body->addLayout(info, 1);
  layout->addLayout(body);
  parent->addWidget(card, row, column);
}

void DashboardGUI::draw_section_sketch(drawing::SketchView* surface, const std::string& sketch_key) {
  surface->set_sketch(card_sketch(sketch_key));
}

QWidget* DashboardGUI::open_torsionbox() { return open_module_window(ModelKind::TorsionBox, root_); }
QWidget* DashboardGUI::open_solid() { return open_module_window(ModelKind::SolidRect, root_); }
QWidget* DashboardGUI::open_airfoil() { return open_module_window(ModelKind::FullNaca, root_); }
QWidget* DashboardGUI::open_airfoil_box() { return open_module_window(ModelKind::NacaBox, root_); }

QWidget* DashboardGUI::open_materials() { return open_material_database(*this); }
QWidget* DashboardGUI::open_program_info() { return open_theory_window(*this); }

QWidget* DashboardGUI::open_about() { return open_about_dialog(*this); }

QPushButton* DashboardGUI::button(const QString& text) const {
  for (QPushButton* candidate : root_->findChildren<QPushButton*>()) {
    if (candidate->text() == text) return candidate;
  }
  return nullptr;
}

QWidget* create_main_window() {
  auto* window = new QWidget(nullptr, Qt::Window);
  ui::delete_on_close(window);
  new DashboardGUI(window);
  return window;
}

}  // namespace orvanta
