/*
 * Builds the main window: a left panel of parameter entries in a scroll area, above the command
 * buttons and a language menu, and a right panel that stacks the intro text, a busy label and a
 * grid of plot cells. Calculate reads the entries through get_inputs, which either emits
 * inputs_confirmed or shows the input error and returns to the intro; it then solves, draws one
 * cell per twist curve and writes the status. Editing an entry marks the shown plots out of date
 * until the next calculation. Every figure layout refits the cell titles to their widths, and a
 * click on a cell opens it enlarged in its own plot window.
 */
#include "quellis/gui/galerkin_app.h"

#include <algorithm>

#include <qcustomplot.h>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/language/language.h"
#include "common/plot/colour_contrast.h"
#include "common/plot/colour_map.h"
#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "common/plot/tick_spacing.h"
#include "common/ui/dialogs.h"
#include "common/ui/read_only_text.h"
#include "common/ui/remembered_geometry.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/characters_wide.h"
#include "quellis/gui/divergence_envelope_window.h"
#include "quellis/gui/divergence_window.h"
#include "quellis/gui/galerkin_case_file.h"
#include "quellis/gui/help_window.h"
#include "quellis/gui/intro_text.h"
#include "quellis/gui/language_setting.h"
#include "quellis/gui/logo_popup.h"
#include "quellis/gui/plot_lines.h"
#include "quellis/gui/plot_window.h"
#include "quellis/gui/resource_path.h"
#include "quellis/gui/window_fit.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_warnings.h"

namespace quellis {
namespace {

// Background of the right panel, the intro, the busy label and the figure; cell colours are
// darkened against it.
const QColor panel_colour("lightgray");
// Starting and largest size of a cell title; fit_cell_titles steps down from it in 0.5 pt steps.
constexpr double cell_title_pt = 9.0;
// Floor for the three-line stacked title only; the one-line and two-line forms stop at 7 pt.
constexpr double min_cell_title_pt = 6.0;
constexpr double figure_title_pt = 13.0;

QFont arial(int point_size, bool bold = false) {
  QFont font(QStringLiteral("Arial"), point_size);
  font.setBold(bold);
  return font;
}

// A label that reports left clicks (the logo).
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Set only when a logo image has loaded, so the text fallback ignores clicks.
  std::function<void()> on_click;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && on_click) on_click();
    // The press still reaches QLabel's own handler after the callback.
    QLabel::mousePressEvent(event);
  }
};

// The input rows scroll when the window is too short for them, while the
// commands below stay in view. The area asks for the whole height of the rows
// and is always as wide as the rows and a scroll bar: they never scroll sideways.
class InputRows : public QScrollArea {
 public:
  explicit InputRows(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // No horizontal bar: sizeHint already adds the vertical bar's width, and the resizable widget
    // takes the area's width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  QSize sizeHint() const override {
    const QSize rows = widget() ? widget()->sizeHint() : QSize(0, 0);
    // Adds the vertical bar's width whether or not the bar is showing, so a bar that appears never
    // covers the entries.
    return {rows.width() + verticalScrollBar()->sizeHint().width(), rows.height()};
  }

  // A few rows at least, so the panel never shrinks to nothing.
  QSize minimumSizeHint() const override {
    // With 15 px lines the area may shrink to 90 px, or to the rows' own height if that is less.
    return {sizeHint().width(), std::min(sizeHint().height(), 6 * fontMetrics().height())};
  }
};

// Thirteen characters, or more where a default text is longer: every default
// shows whole, as 4.7746482927568605 of the lift gradient.
int entry_width_for_defaults(const QWidget* rows) {
  // A temporary line edit in the rows' font, measured before any real entry exists.
  QLineEdit probe;
  probe.setFont(rows->font());
  const QFontMetrics metrics(probe.font());
  int widest = characters_wide(&probe, 13);
  // A long default wins over the 13-character width, so it shows without scrolling inside its
  // entry.
  for (const ParameterField& field : parameter_fields()) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(field.default_text)));
  }
  // The line edit's frame and its text margins.
  return widest + characters_wide(&probe, 1) + 8;
}

// Window and Base are both set so that plain widgets and text views alike fill with the colour;
// the text is forced black so it stays readable on the gray under a dark system theme.
void fill_background(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

GalerkinApp::GalerkinApp(QWidget* parent) : QWidget(parent) {
  setWindowTitle(ui::shown("3D Wing Divergence – Quellis"));
  resize(1400, 850);
  setMinimumSize(1100, 700);

  auto* panels = new QHBoxLayout;
  panels->setContentsMargins(0, 0, 0, 0);
  panels->setSpacing(0);
  panels->addWidget(build_left_panel());
  panels->addWidget(build_right_panel(), 1);

  status_ = new QLabel(ui::shown("Ready – Orvanta reference inputs; Galerkin model."), this);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_->setContentsMargins(8, 2, 8, 2);
  status_->setWordWrap(true);  // the warnings about unusual inputs wrap onto further lines

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(panels, 1);
  layout->addWidget(status_);
  // Each entry emits inputs_edited on user edits; the slot changes the status only while plots are
  // shown.
  connect(this, &GalerkinApp::inputs_edited, this, &GalerkinApp::mark_plots_out_of_date);
}

void GalerkinApp::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Placement runs only on the first show; fit_to_screen runs before the remembered geometry is
  // applied.
  if (placed_) return;
  placed_ = true;
  fit_to_screen(this, nullptr);
  ui::remember_geometry(this, QStringLiteral("main"));
}

QWidget* GalerkinApp::build_left_panel() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);

  auto* heading = new QLabel(ui::shown("3D Wing"), rows);
  heading->setFont(arial(16, true));
  heading->setAlignment(Qt::AlignCenter);
  heading->setContentsMargins(0, 5, 0, 5);
  grid->addWidget(heading, 0, 0, 1, 2);
  grid->addWidget(build_logo_row(), 1, 0, 1, 2, Qt::AlignHCenter);

  // Rows 0 and 1 hold the heading and the logo; each parameter field takes one row from 2 on, in
  // parameter_fields order.
  int row = 2;
  const int entry_width = entry_width_for_defaults(rows);
  for (const ParameterField& field : parameter_fields()) {
    auto* label = new QLabel(ui::shown(field.label), rows);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(4, 3, 4, 3);
    auto* entry = new QLineEdit(QString::fromStdString(field.default_text), rows);
    // The object name is the field's key, the same key that entry() and get_inputs look up.
    entry->setObjectName(QString::fromStdString(field.key));
    // The cursor at the start shows the beginning of a long default rather than its end.
    entry->setCursorPosition(0);
    entry->setFixedWidth(entry_width);
    entry->setContentsMargins(4, 3, 4, 3);
    connect(entry, &QLineEdit::returnPressed, this, &GalerkinApp::calculate);
    // textEdited fires on user edits only, not on setText.
    connect(entry, &QLineEdit::textEdited, this, &GalerkinApp::inputs_edited);
    entries_[field.key] = entry;
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    ++row;
  }
  inputs_ = new InputRows(this);
  inputs_->setWidget(rows);

  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(0);
  column->addWidget(inputs_);

  auto* control = new QLabel(ui::shown("Control"), panel);
  control->setFont(arial(12, true));
  control->setAlignment(Qt::AlignCenter);
  control->setContentsMargins(0, 9, 0, 2);
  column->addWidget(control);

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(2);
  // Given keys add a window-wide shortcut that clicks the button and a tooltip naming the keys in
  // the platform's notation; the handler is a member pointer, so Exit can pass QWidget::close.
  const auto add_button = [&](const QString& text, auto handler, const QKeySequence& keys = {},
                              const QString& tooltip = {}) {
    auto* button = new QPushButton(text, panel);
    button->setMinimumWidth(characters_wide(button, 28));
    button->setAutoDefault(true);  // Return presses the focused button
    connect(button, &QPushButton::clicked, this, handler);
    if (!keys.isEmpty()) {
      button->setToolTip(QStringLiteral("%1 (%2)").arg(tooltip, keys.toString(QKeySequence::NativeText)));
      connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);
    }
    buttons->addWidget(button);
    buttons_.push_back(button);
  };
  // buttons_ keeps this order, and button() finds a button by this shown text, as open_inputs does
  // for Open Inputs.
  add_button(ui::shown("Calculate"), &GalerkinApp::calculate);
  add_button(ui::shown("Find Divergence Speed"), &GalerkinApp::open_divergence);
  add_button(ui::shown("Divergence Envelope"), &GalerkinApp::open_envelope);
  add_button(ui::shown("Help"), &GalerkinApp::open_help);
  add_button(ui::shown("Intro"), &GalerkinApp::show_intro);
  add_button(ui::shown("Exit"), &QWidget::close);
  add_button(ui::shown("Save Inputs"), &GalerkinApp::save_inputs, QKeySequence(Qt::CTRL | Qt::Key_S),
             ui::shown("Save the inputs to a case file"));
  add_button(ui::shown("Open Inputs"), &GalerkinApp::open_inputs, QKeySequence(Qt::CTRL | Qt::Key_O),
             ui::shown("Open the inputs of a case file"));
  column->addLayout(buttons);
  column->addWidget(build_language_row(panel));
  column->addStretch(1);
  return panel;
}

QWidget* GalerkinApp::build_language_row(QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 8, 0, 0);
  auto* label = new QLabel(ui::shown("Language:"), row);
  // A menu, not a combo box: the wheel over the panel never changes it.
  language_ = new QPushButton(language_entry_text(language::current()), row);
  language_->setObjectName(QStringLiteral("language"));
  auto* menu = new QMenu(language_);
  auto* group = new QActionGroup(menu);
  // Every choice is a checkable action in one exclusive group, with the current language checked.
  for (const language::Choice choice :
       {language::Choice::Default, language::Choice::English, language::Choice::Serbian}) {
    QAction* action = menu->addAction(language_entry_text(choice));
    action->setCheckable(true);
    action->setChecked(choice == language::current());
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { choose_language(choice); });
  }
  language_->setMenu(menu);
  layout->addWidget(label);
  layout->addWidget(language_, 1);
  return row;
}

void GalerkinApp::choose_language(language::Choice choice) {
  // Only stores the choice and updates the button and the status; texts already shown keep the
  // running language.
  remember_language(choice);
  language_->setText(language_entry_text(choice));
  status_->setText(
      ui::shown("Language %1 saved: it applies at the next start of Quellis.").arg(language_entry_text(choice)));
}

// Three outcomes: no file gives a text label that ignores clicks, an unreadable file leaves the
// label empty, and a readable one is scaled to 200 by 80 ignoring its aspect ratio and opens the
// popup on click. logo_file_ is set only in that last case, which open_logo checks.
QWidget* GalerkinApp::build_logo_row() {
  auto* logo = new ClickableLabel(this);
  logo->setContentsMargins(0, 5, 0, 5);
  const QString path = resource_path(QStringLiteral("logo.png"));
  if (!QFileInfo(path).isFile()) {
    logo->setText(QStringLiteral("QUELLIS"));
    logo->setFont(arial(11, true));
    return logo;
  }
  const QImage image(path);
  if (image.isNull()) return logo;  // unreadable: the row stays empty
  // Qt's smooth (bilinear) filter stands in for a Lanczos filter.
  logo->setPixmap(QPixmap::fromImage(image.scaled(200, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  logo->setCursor(Qt::PointingHandCursor);
  logo_file_ = path;
  logo->on_click = [this] { open_logo(); };
  return logo;
}

QWidget* GalerkinApp::build_right_panel() {
  auto* frame = new QWidget(this);
  fill_background(frame, panel_colour);
  views_ = new QStackedWidget(frame);

  intro_ = new QTextEdit(views_);
  intro_->setFont(arial(12));
  fill_background(intro_, panel_colour);
  intro_->setFrameShape(QFrame::NoFrame);
  // Focus only by click, so Tab moves between the entries and buttons without stopping in the
  // intro.
  intro_->setFocusPolicy(Qt::ClickFocus);
  intro_->setLineWrapMode(QTextEdit::WidgetWidth);
  intro_->document()->setDocumentMargin(20);
  intro_->setPlainText(intro_text(resource_path(QStringLiteral("Divergence_Intro.txt"))));
  intro_->setReadOnly(true);
  ui::select_without_drag(intro_);

  busy_ = new QLabel(ui::shown("CALCULATING..."), views_);
  busy_->setFont(arial(24, true));
  busy_->setAlignment(Qt::AlignCenter);
  // Its large text sets no width: on a narrow screen the inputs have the room.
  busy_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fill_background(busy_, panel_colour);

  figure_ = new QCustomPlot(views_);
  // The cells' titles and ticks fit whatever room the figure has; its last
  // layout sets no minimum for the window (which must fit an 800 px screen).
  figure_->setMinimumSize(1, 1);
  // afterLayout follows every layout pass, resizes included, so the titles are refitted whenever
  // the cell widths change.
  connect(figure_, &QCustomPlot::afterLayout, this, &GalerkinApp::fit_cell_titles);
  plot::keep_tick_labels_apart(figure_);
  // A starting size only; the stacked widget sets the figure's real size.
  figure_->resize(plot::inches_to_pixels(10.0), plot::inches_to_pixels(7.0));
  figure_->setCursor(Qt::PointingHandCursor);
  plot::style_figure(figure_, panel_colour);

  views_->addWidget(intro_);
  views_->addWidget(busy_);
  views_->addWidget(figure_);
  views_->setCurrentWidget(intro_);

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(views_);
  auto* outer = new QWidget(this);
  auto* outer_layout = new QVBoxLayout(outer);
  outer_layout->setContentsMargins(4, 4, 4, 4);
  outer_layout->addWidget(frame);
  return outer;
}

// Returns nullptr for an unknown key, whereas get_inputs' entries_.at throws std::out_of_range for
// one.
QLineEdit* GalerkinApp::entry(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second;
}

// Linear search by the shown text; the first match wins, nullptr if there is none.
QPushButton* GalerkinApp::button(const QString& text) const {
  for (QPushButton* b : buttons_) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

QString GalerkinApp::status_text() const { return status_->text(); }

// Empty until the first calculation has set a figure title.
QString GalerkinApp::figure_title() const { return figure_title_ ? figure_title_->text() : QString(); }

// Any current widget other than the busy label or the figure counts as Intro.
GalerkinApp::View GalerkinApp::current_view() const {
  if (views_->currentWidget() == busy_) return View::Busy;
  if (views_->currentWidget() == figure_) return View::Plots;
  return View::Intro;
}

void GalerkinApp::show_view(View view) {
  switch (view) {
    case View::Intro: views_->setCurrentWidget(intro_); break;
    case View::Busy: views_->setCurrentWidget(busy_); break;
    case View::Plots: views_->setCurrentWidget(figure_); break;
  }
}

// Reads each entry by its key through the callback. An InputError clears the results, shows the
// box and returns nothing without emitting; inputs_confirmed is emitted only on success, before
// the caller continues.
std::optional<WindowInputs> GalerkinApp::get_inputs() {
  std::optional<WindowInputs> inputs;
  try {
    inputs = read_window_inputs(
        [this](std::string_view key) { return entries_.at(std::string(key))->text().toStdString(); });
  } catch (const InputError& error) {
    clear_results(ui::shown("Input error"));
    ui::show_error(this, ui::shown("Input error"), QString::fromStdString(error.what()));
    return std::nullopt;
  }
  emit inputs_confirmed(*inputs);
  return inputs;
}

void GalerkinApp::clear_results(const QString& why) {
  show_view(View::Intro);
  // The reason is lowercased into the sentence, so "Input error" reads as "input error".
  status_->setText(ui::shown("No result: %1 (see the message).").arg(why.toLower()));
}

void GalerkinApp::mark_plots_out_of_date() {
  // Only the plots view can show stale results; on the intro or busy view nothing changes.
  if (current_view() != View::Plots) return;
  status_->setText(
      ui::shown("Inputs changed: the plots show the previous inputs. Calculate (or Enter in an input) shows "
                "theirs."));
}

template <typename Window>
Window* GalerkinApp::raise_open() const {
  // Only direct children that are visible count; the first of them is raised and returned, so a
  // hidden window of this kind leads to a new one.
  for (Window* window : findChildren<Window*>(Qt::FindDirectChildrenOnly)) {
    if (!window->isVisible()) continue;
    window->raise();
    window->activateWindow();
    return window;
  }
  return nullptr;
}

void GalerkinApp::show_intro() {
  show_view(View::Intro);
  status_->setText(ui::shown("Reference inputs shown. Use Calculate or Find Divergence Speed."));
}

// One window of each kind: an open one has computed the confirmed inputs already.
void GalerkinApp::open_divergence() {
  const auto inputs = get_inputs();
  // Inputs are read even when a window is already open, so refused inputs show their box and
  // nothing is raised.
  if (!inputs || raise_open<DivergenceWindow>()) return;
  (new DivergenceWindow(this, inputs->wing, inputs->V_max))->show();
}

void GalerkinApp::open_envelope() {
  const auto inputs = get_inputs();
  if (!inputs || raise_open<DivergenceEnvelopeWindow>()) return;
  (new DivergenceEnvelopeWindow(this, inputs->wing))->show();
}

void GalerkinApp::save_inputs() { ui::save_case_file(this, window_case(*this), case_file_words()); }

void GalerkinApp::open_inputs() {
  QPushButton* anchor = button(ui::shown("Open Inputs"));
  // The Open Inputs button anchors the command when found; otherwise the main window does.
  ui::open_case_command(anchor ? static_cast<QWidget*>(anchor) : this, case_target(*this), case_file_words());
}

void GalerkinApp::open_help() {
  if (!raise_open<HelpWindow>()) (new HelpWindow(this))->show();
}

void GalerkinApp::open_logo() {
  if (!logo_file_.isEmpty()) (new LogoPopup(this, logo_file_))->show();
}

void GalerkinApp::calculate() {
  const auto inputs = get_inputs();
  if (!inputs) return;
  // The solve runs on this thread, so the busy label is repainted at once; otherwise it would not
  // appear until the calculation ended.
  show_view(View::Busy);
  busy_->repaint();  // visible during the computation
  try {
    // Matrices, divergence speed and twist cells are computed in that order, each feeding the
    // next; a SolverError from any step abandons them all, returns to the intro and shows the box.
    const GalerkinMatrices matrices = galerkin_matrices(inputs->wing);
    const DivergenceResult result = divergence_speed(inputs->wing, matrices);
    std::vector<TwistCell> cells = twist_cells(inputs->wing, matrices, result.V_D, inputs->V_max, inputs->graphs);
    // Taken before cells is moved into draw_cells.
    const double max_twist = largest_twist(cells);
    draw_cells(*inputs, result.V_D, std::move(cells));
    // Set only once drawing has succeeded; enlarged cell windows carry this wing.
    plotted_wing_ = inputs->wing;
    show_view(View::Plots);
    status_->setText(QString::fromStdString(with_input_warnings(
        quellis::status_text(result.V_D, inputs->wing.M, inputs->V_max, max_twist), parameter_warnings(inputs->wing))));
  } catch (const SolverError& error) {
    clear_results(ui::shown("Calculation error"));
    ui::show_error(this, ui::shown("Calculation error"), QString::fromStdString(error.what()));
  }
}

void GalerkinApp::draw_cells(const WindowInputs& inputs, double V_D, std::vector<TwistCell> cells) {
  const int n = static_cast<int>(cells.size());
  // grid_shape can give more boxes than there are cells; the spare boxes are hidden below.
  const GridShape shape = grid_shape(n);
  const std::vector<QCPAxisRect*> boxes = plot::create_subplots(figure_, shape.rows, shape.cols);
  // One colour per cell, sampled evenly over the map in cell order.
  std::vector<QColor> colours = plot::sample_colour_map_evenly(QStringLiteral("RdYlGn_r"), n);
  // The pale middle of the map, darkened until it stands out from the panel.
  for (QColor& colour : colours) colour = plot::readable_on(colour, panel_colour);
  // Rebuilt from scratch, holding only the drawn cells, in the order of their boxes.
  cells_.clear();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    QCPAxisRect* axes = boxes[k];
    if (k >= cells.size()) {
      axes->setVisible(false);
      continue;
    }
    TwistCell& cell = cells[k];
    plot::LineStyle style;
    style.colour = colours[k];
    style.width_pt = plot_lines::curve_width_pt;
    plot::add_line(axes, cell.stations, cell.twist, style);
    QCPTextElement* title = plot::set_axes_title(axes, QString::fromStdString(cell_title(cell)), cell_title_pt);
    if (cell.singular) plot::add_centered_text(axes, ui::shown(singular_note), cell_title_pt);
    plot::set_axis_labels(axes, QStringLiteral("y [m]"), ui::shown(twist_axis_label));
    plot::show_grid(axes, plot_lines::grid_opacity);
    plot::autoscale(axes);
    cells_.push_back({axes, title, std::move(cell), colours[k]});
  }
  // The previous click connection is dropped first, so each redraw keeps one handler and a click
  // opens one window.
  disconnect(click_connection_);
  click_connection_ = connect(figure_, &QCustomPlot::mousePress, this, &GalerkinApp::on_graph_click);
  figure_title_ = plot::set_figure_title(figure_, QString::fromStdString(quellis::figure_title(n, inputs.wing.M, V_D)),
                                         figure_title_pt);
  figure_->replot();
}

namespace {

// Width of the longest newline-separated line, so a wrapped title is judged by its widest line.
double widest_line(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  double widest = 0.0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

// Tries the one-line form at 9, 8.5 … 7 pt, then the two-line form from 9 down to 7 pt, then the
// three-line form from 9 down to 6 pt; the first no wider than the cell wins. If none fits, the
// three-line form at 6 pt stays.
void GalerkinApp::fit_cell_titles() {
  bool changed = false;
  for (const PlottedCell& plotted : cells_) {
    if (!plotted.title) continue;
    const double room = plotted.title->rect().width();
    // Zero width before the first layout leaves nothing to fit yet.
    if (room <= 0) continue;
    // As a tight layout would: one line if it fits, else the regime on a
    // second line, each down to 7 pt, and in the narrowest cells three lines.
    struct Form {
      QString text;
      double smallest_pt;
    };
    const Form forms[] = {{QString::fromStdString(cell_title(plotted.cell)), 7.0},
                          {QString::fromStdString(wrapped_cell_title(plotted.cell)), 7.0},
                          {QString::fromStdString(stacked_cell_title(plotted.cell)), min_cell_title_pt}};
    QFont font = plotted.title->font();
    QString text = forms[2].text;
    font.setPointSizeF(min_cell_title_pt);
    // The lambda's return leaves both loops at the first fit.
    [&] {
      for (const Form& form : forms) {
        for (double pt = cell_title_pt; pt >= form.smallest_pt; pt -= 0.5) {
          QFont candidate = font;
          candidate.setPointSizeF(pt);
          if (widest_line(candidate, form.text) <= room) {
            text = form.text;
            font = candidate;
            return;
          }
        }
      }
    }();
    // Only a change of text or font sets the title and queues a replot, which stops afterLayout
    // from calling this again forever.
    if (text != plotted.title->text() || font != plotted.title->font()) {
      plotted.title->setText(text);
      plotted.title->setFont(font);
      changed = true;
    }
  }
  // The new titles change only the heights, so the widths the next layout gives stay the same.
  if (changed) figure_->replot(QCustomPlot::rpQueuedReplot);
}

// Looks for the visible cell whose rectangle holds the click; hidden spare boxes are skipped, and
// a click outside every cell does nothing.
void GalerkinApp::on_graph_click(QMouseEvent* event) {
  for (const PlottedCell& plotted : cells_) {
    if (!plotted.axes->visible() || !plotted.axes->rect().contains(event->position().toPoint())) continue;
    PlotContent content;
    content.x = plotted.cell.stations;
    content.y = plotted.cell.twist;
    content.title = QString::fromStdString(enlarged_title(plotted.cell));
    content.x_label = QStringLiteral("y [m]");
    content.y_label = ui::shown(twist_axis_label);
    content.colour = plotted.colour;
    content.data_speed = plotted.cell.speed;
    content.wing = plotted_wing_;
    // The same twist already open is raised, not stacked on itself.
    for (PlotWindow* open : findChildren<PlotWindow*>(Qt::FindDirectChildrenOnly)) {
      // A window matches when data_speed compares exactly equal as a double and the wing is equal
      // by ==.
      if (open->isVisible() && open->content().data_speed == content.data_speed &&
          open->content().wing == content.wing) {
        open->raise();
        open->activateWindow();
        return;
      }
    }
    (new PlotWindow(this, std::move(content)))->show();
    return;
  }
}

}  // namespace quellis
