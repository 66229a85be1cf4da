#include "orvanta/studies/study_frame.h"

#include <exception>

#include <qcustomplot.h>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/plot/navigation_toolbar.h"
#include "common/plot/plot_style.h"
#include "orvanta/studies/content/wrap_words.h"
#include "orvanta/studies/study_plot.h"

#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {
namespace {

constexpr double figure_width_in = 7.4;
constexpr double figure_height_in = 5.9;
constexpr double toolbar_dpi = 300.0;

QLabel* text_label(const QString& text, const QFont& font, const QString& colour) {
  auto* label = new QLabel(text);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
  return label;
}

QFrame* bordered(const char* object_name) {
  auto* frame = new QFrame;
  frame->setObjectName(object_name);
  return frame;
}

QString frame_style_sheet(const StudyColours& c) {
  return QString(R"(
QFrame#study_panel { background: %1; border: 1px solid %2; }
QFrame#study_card { background: %3; border: 1px solid %2; }
)")
      .arg(to_qstring(c.panel), to_qstring(c.border), to_qstring(c.card));
}

}  // namespace

StudyFrame::StudyFrame(QWidget* window, const StudyColours& colours, const StudyFrameLayout& layout,
                       StudyCommands commands)
    : window_(window), colours_(colours) {
  window->setStyleSheet(frame_style_sheet(colours));
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(build_header(layout));

  auto* body = new QHBoxLayout;
  body->setContentsMargins(14, 8, 14, 8);
  body->setSpacing(10);
  body->addWidget(build_left_panel(layout, commands));
  body->addWidget(build_right_panel(layout), 1);
  outer->addLayout(body, 1);
}

QWidget* StudyFrame::build_header(const StudyFrameLayout& layout) const {
  auto* header = new QWidget;
  auto* column = new QVBoxLayout(header);
  column->setContentsMargins(14, 12, 14, 6);
  column->setSpacing(2);
  column->addWidget(text_label(layout.heading, styled::font(15, true), to_qstring(colours_.text)));
  column->addWidget(text_label(layout.subtitle, styled::font(9), to_qstring(colours_.secondary)));
  return header;
}

QWidget* StudyFrame::build_left_panel(const StudyFrameLayout& layout, const StudyCommands& commands) {
  auto* panel = bordered("study_panel");
  panel->setFixedWidth(layout.left_width);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(14, 14, 14, 0);
  column->setSpacing(0);
  column->addWidget(text_label(layout.panel_title, styled::font(12, true), to_qstring(colours_.accent)));
  column->addSpacing(8);
  controls_ = new QVBoxLayout;
  controls_->setSpacing(0);
  column->addLayout(controls_);
  column->addSpacing(layout.results_gap);
  column->addWidget(build_results_card(layout.rows));
  column->addSpacing(8);
  column->addWidget(build_sensitivity_card(layout.sensitivity_wrap));
  column->addSpacing(8 + layout.buttons_gap);  // below the sensitivity card, above the commands
  column->addWidget(build_commands(commands));
  column->addSpacing(layout.buttons_gap_below);
  column->addStretch(1);
  return panel;
}

QWidget* StudyFrame::build_results_card(const std::vector<LiveRow>& rows) {
  auto* card = bordered("study_card");
  auto* grid = new QGridLayout(card);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  grid->addWidget(text_label("Live rezultati", styled::font(11, true), to_qstring(colours_.accent)), 0, 0, 1, 2);
  grid->setRowMinimumHeight(0, 26);
  int r = 1;
  for (const LiveRow& row : rows) {
    grid->addWidget(text_label(to_qstring(row.label), styled::font(9), to_qstring(colours_.secondary)), r, 0,
                    Qt::AlignLeft);
    QLabel* value = text_label(to_qstring(row.value), styled::font(9, true), colour_of(row.colour));
    value->setObjectName(to_qstring(row.label));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, r, 1, Qt::AlignRight);
    values_[row.label] = value;
    ++r;
  }
  return card;
}

QWidget* StudyFrame::build_sensitivity_card(int wrap) {
  auto* card = bordered("study_card");
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(10, 8, 10, 8);
  column->setSpacing(4);
  column->addWidget(text_label("Sensitivity analiza", styled::font(10, true), to_qstring(colours_.accent)));
  sensitivity_ = text_label(to_qstring(std::string(no_value_text)), styled::font(8, true), to_qstring(colours_.text));
  sensitivity_->setObjectName("sensitivity");
  sensitivity_wrap_ = wrap;
  sensitivity_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(sensitivity_);
  return card;
}

QWidget* StudyFrame::build_commands(const StudyCommands& commands) {
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  const auto add = [&](const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, window_, std::move(action));
    column->addWidget(button);
  };
  add("Prenesi u glavni prozor", commands.write_back);
  add("Reset na početne vrednosti", commands.reset);
  add("Snimi graf PNG 300 dpi", [this] { save_study_plot(window_, plot_); });
  add("Izlaz", [this] { window_->close(); });
  return holder;
}

QWidget* StudyFrame::build_right_panel(const StudyFrameLayout& layout) {
  auto* panel = bordered("study_panel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* figure = new QWidget;
  figure->setStyleSheet("background: white;");
  auto* figure_column = new QVBoxLayout(figure);
  figure_column->setContentsMargins(0, 0, 0, 0);
  figure_column->setSpacing(0);
  plot_ = new QCustomPlot;
  plot_->setObjectName("study_plot");
  plot_->resize(plot::inches_to_pixels(figure_width_in), plot::inches_to_pixels(figure_height_in));
  plot_->setMinimumSize(320, 240);
  figure_column->addWidget(plot_, 1);
  toolbar_ = new plot::NavigationToolbar(plot_);
  toolbar_->set_save_resolution(toolbar_dpi);
  figure_column->addWidget(toolbar_);

  auto* figure_holder = new QVBoxLayout;
  figure_holder->setContentsMargins(10, 10, 10, 10);
  figure_holder->addWidget(figure);
  column->addLayout(figure_holder, 1);

  QLabel* note = text_label(layout.note, styled::font(9), to_qstring(colours_.secondary));
  note->setObjectName("note");
  note->setWordWrap(true);  // a narrow window wraps the note instead of cutting it
  note->setContentsMargins(14, 0, 14, 10);
  column->addWidget(note);
  return panel;
}

QString StudyFrame::colour_of(LiveColour colour) const {
  switch (colour) {
    case LiveColour::Green: return to_qstring(colours_.green);
    case LiveColour::Red: return to_qstring(colours_.red);
    case LiveColour::Accent: return to_qstring(colours_.accent);
    case LiveColour::Text: break;
  }
  return to_qstring(colours_.text);
}

QString StudyFrame::check_box_style() const {
  return QString(R"(
QCheckBox { color: %1; background: %2; }
QCheckBox:focus { color: %3; }
)")
      .arg(to_qstring(colours_.text), to_qstring(colours_.panel), to_qstring(colours_.accent));
}

void StudyFrame::set_rows(const std::vector<LiveRow>& rows) {
  for (const LiveRow& row : rows) {
    if (const auto it = values_.find(row.label); it != values_.end()) it->second->setText(to_qstring(row.value));
  }
}

// Wrapped at blanks only, like a label with a pixel wrap length: "%/mm" stays whole.
void StudyFrame::show_sensitivity(const std::string& text) {
  const QFontMetricsF metrics(sensitivity_->font());
  sensitivity_->setText(to_qstring(wrap_words(text, sensitivity_wrap_, [&metrics](std::string_view line) {
    return metrics.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  })));
}

void StudyFrame::update_with(const std::function<StudyView()>& compute) {
  try {
    show_view(compute());
  } catch (const std::exception& error) {
    // Every failure is shown: the model's message in the plot, "Greška" in the values.
    show_failure(error.what());
  }
}

void StudyFrame::show_view(const StudyView& view) {
  set_rows(view.rows);
  if (view.sensitivity) show_sensitivity(*view.sensitivity);
  draw_study_plot(plot_, view.plot);
  toolbar_->reset_history();
}

void StudyFrame::show_failure(const std::string& message) {
  for (auto& [label, value] : values_) value->setText(to_qstring(std::string(failure_text)));
  show_sensitivity(std::string(failure_text));
  draw_study_failure(plot_, message);
  toolbar_->reset_history();
}

}  // namespace orvanta
