#include "orvanta/theory/program_info_gui.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "orvanta/presentation/palette.h"
#include "orvanta/theory/theory_content.h"
#include "orvanta/theory/theory_view.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/scroll_bar_style.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/wrapping_label.h"

namespace orvanta {
namespace {

constexpr int contents_card_width = 285;
constexpr int card_gap = 14;  // between section cards and above the first
constexpr int paragraph_wrap = 1180;
constexpr int equation_wrap = 1160;
constexpr std::array<int, 3> table_wraps = {220, 620, 180};
constexpr std::array<int, 3> table_stretch = {1, 3, 1};
constexpr const char* equation_colour = colours::pale_blue;

QVBoxLayout* card_layout(QFrame* section) { return static_cast<QVBoxLayout*>(section->layout()); }

// A widget with space above and below it in a section card.
void append(QFrame* section, QWidget* item, int above, int below) {
  QVBoxLayout* layout = card_layout(section);
  layout->addSpacing(above);
  layout->addWidget(item);
  layout->addSpacing(below);
}

// The contents column at its natural height; on a short screen (600 px) it
// scrolls rather than make the window taller than the screen.
QScrollArea* scrolling_contents(QWidget* card, const Palette& palette) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(card);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(dark_scroll_bar_style(palette));
  styled::fill_background(scroll->viewport(), styled::colour(palette, "bg"));
  scroll->setFixedWidth(contents_card_width + scroll->verticalScrollBar()->sizeHint().width());
  return scroll;
}

QLabel* wrapped_label(const QString& text, const QFont& font, const QString& colour, int wrap, QWidget* parent) {
  auto* label = new WrappingLabel(text, wrap, WrappingLabel::Width::Text, parent);
  label->setFont(font);
  label->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(colour));
  return label;
}

}  // namespace

ProgramInfoGUI::ProgramInfoGUI(QWidget* root) : QObject(root), root_(root), colors_(dashboard_palette()) {
  build_ui();
  populate();
  view_->scroll_to_top();
}

void ProgramInfoGUI::build_ui() {
  styled::fill_background(root_, styled::colour(colors_, "bg"));
  auto* layout = new QVBoxLayout(root_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(styled::header_band(
      colors_,
      {.title = "INFO - Proračun brzine divergencije krila",
       .subtitle = "Teorija tipičnog preseka - torziona krutost - Torziona kutija - puni presek - NACA aeroprofil",
       .subtitle_size = 11,
       .left = 28,
       .title_top = 18,
       .subtitle_bottom = 18},
      root_));
  auto* body = new QHBoxLayout;
  body->setContentsMargins(26, 22, 26, 22);
  body->setSpacing(14);
  body->addWidget(scrolling_contents(make_contents_card(root_), colors_));
  body->addWidget(make_text_view(root_), 1);
  layout->addLayout(body, 1);
}

QWidget* ProgramInfoGUI::make_contents_card(QWidget* parent) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), parent);
  card->setFixedWidth(contents_card_width);
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(12, 14, 12, 12);
  layout->setSpacing(0);
  QLabel* heading = styled::label("SADRŽAJ", styled::colour(colors_, "blue"), 12, true, card);
  heading->setContentsMargins(14 - 12, 0, 0, 0);
  layout->addWidget(heading);
  layout->addSpacing(8);

  const styled::ButtonLook look{.size = 10, .pad_x = 10, .pad_y = 8};
  const auto& sections = theory_sections();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    QPushButton* button = styled::flat_button(to_qstring(sections[i].contents_label), look, card);
    connect(button, &QPushButton::clicked, this, [this, i] { show_section(i); });
    if (i > 0) layout->addSpacing(4);
    layout->addWidget(button);
    contents_buttons_.push_back(button);
  }
  layout->addSpacing(18);
  QPushButton* close = styled::flat_button("Zatvori", look, card);
  connect(close, &QPushButton::clicked, root_, &QWidget::close);
  layout->addWidget(close);
  layout->addStretch(1);
  return card;
}

QWidget* ProgramInfoGUI::make_text_view(QWidget* parent) {
  QFrame* frame = styled::panel(styled::colour(colors_, "output"), styled::colour(colors_, "line"), parent);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(1, 1, 1, 1);
  view_ = new TheoryView(styled::colour(colors_, "output"), frame);
  view_->setStyleSheet(dark_scroll_bar_style(colors_));
  view_->column_layout()->setContentsMargins(16, card_gap, 16, card_gap);
  view_->column_layout()->setSpacing(card_gap);
  layout->addWidget(view_);
  return frame;
}

QFrame* ProgramInfoGUI::add_section(const QString& title) {
  QFrame* card = styled::panel(styled::colour(colors_, "card"), styled::colour(colors_, "line"), view_->column());
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(18, 14, 18, 0);
  layout->setSpacing(0);
  layout->addWidget(styled::label(title, styled::colour(colors_, "blue"), 15, true, card));
  layout->addSpacing(6);
  view_->column_layout()->addWidget(card);
  section_cards_.push_back(card);
  return card;
}

void ProgramInfoGUI::add_p(QFrame* section, const QString& text, bool bold, const QString& colour, double size) {
  const QString shown = colour.isEmpty() ? styled::colour(colors_, "text") : colour;
  append(section, wrapped_label(text, styled::font(size, bold), shown, paragraph_wrap, section), 2, 6);
}

void ProgramInfoGUI::add_eq(QFrame* section, const QString& text) {
  QFrame* box = styled::panel(styled::colour(colors_, "output"), styled::colour(colors_, "line"), section);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(12 + 1, 9 + 1, 12 + 1, 9 + 1);  // inside the 1 px frame
  layout->addWidget(wrapped_label(text, styled::font(11, true, "Consolas"), equation_colour, equation_wrap, box));
  append(section, box, 4, 8);
}

void ProgramInfoGUI::add_table(QFrame* section, const std::vector<std::array<std::string, 3>>& rows) {
  // The 1 px gaps between the cells show the grid in the frame colour.
  QFrame* grid_frame = styled::panel(styled::colour(colors_, "line"), {}, section);
  auto* grid = new QGridLayout(grid_frame);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(1);
  for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, table_stretch[column]);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const bool header = row == 0;
    const QString fill = styled::colour(colors_, header ? "light" : "card");
    const QString ink = styled::colour(colors_, header ? "blue" : "text");
    for (int column = 0; column < 3; ++column) {
      QFrame* cell = styled::panel(fill, {}, grid_frame);
      auto* cell_layout = new QHBoxLayout(cell);
      cell_layout->setContentsMargins(8, 5, 8, 5);
      QLabel* text =
          wrapped_label(to_qstring(rows[row][column]), styled::font(9, header), ink, table_wraps[column], cell);
      cell_layout->addWidget(text, 0, Qt::AlignTop);
      grid->addWidget(cell, static_cast<int>(row), column);
    }
  }
  append(section, grid_frame, 4, 10);
}

void ProgramInfoGUI::populate() {
  for (const TheorySection& content : theory_sections()) {
    QFrame* section = add_section(to_qstring(content.title));
    for (const TheoryItem& item : content.items) {
      if (const auto* p = std::get_if<TheoryParagraph>(&item)) {
        add_p(section, to_qstring(p->text), p->bold, to_qstring(p->colour), p->size);
      } else if (const auto* e = std::get_if<TheoryEquation>(&item)) {
        add_eq(section, to_qstring(e->text));
      } else {
        add_table(section, std::get<TheoryTable>(item).rows);
      }
    }
  }
}

void ProgramInfoGUI::show_section(std::size_t index) {
  if (index < section_cards_.size()) view_->scroll_to(section_cards_[index], card_gap);
}

QWidget* open_theory_window(const Owner& owner) {
  QWidget* window = managed_toplevel(owner, "INFO - teorija i jednačine proračuna brzine divergencije",
                                     {.maximize = true, .transient = false});
  new ProgramInfoGUI(window);
  window->show();
  return window;
}

}  // namespace orvanta
