#include "quellis/gui/divergence_envelope_window.h"

#include <qcustomplot.h>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/numtext/numtext.h"
#include "common/plot/navigation_toolbar.h"
#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "common/ui/dialogs.h"
#include "common/ui/read_only_text.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/characters_wide.h"
#include "quellis/gui/csv_export.h"
#include "quellis/gui/galerkin_app.h"
#include "quellis/gui/plot_lines.h"
#include "quellis/solver/divergence_mach.h"
#include "quellis/solver/envelope_fields.h"
#include "quellis/solver/envelope_text.h"
#include "quellis/solver/errors.h"

namespace quellis {
namespace {

// Two curves share the axes here, so they are drawn thinner.
constexpr double envelope_curve_width_pt = 2.0;
constexpr double title_pt = 11.0;
constexpr double note_pt = 9.0;

const QColor eas_colour("#1f77b4");
const QColor tas_colour("#ff7f0e");
const QColor dive_colour("crimson");
const QColor mach_limit_colour("dimgray");
const QColor mach_limit_fill(105, 105, 105, 38);
constexpr std::size_t most_rows_with_markers = 60;
const QString speed_names[] = {QStringLiteral("V_D EAS"), QStringLiteral("V_D TAS")};
// Looked up when drawn: the language is chosen after static initialisation.
QString axis_label_h() { return ui::shown("Altitude h [m]"); }
const QString axis_label_V = QStringLiteral("V_D [m/s]");

QString text_of(const std::string& text) { return QString::fromStdString(text); }

// The note at the top of the band where M_D > 0.7, just right of where it begins.
void label_mach_limit(QCPAxisRect* axes, double altitude, bool incompressible) {
  const QString beyond =
      incompressible ? ui::shown("incompressible model not valid") : ui::shown("beyond Prandtl–Glauert");
  const QString text = QStringLiteral("M_D > %1: %2").arg(prandtl_glauert_mach_limit).arg(beyond);
  plot::add_note_at_x(axes, altitude, 0.02, text, note_pt, Qt::AlignLeft | Qt::AlignTop)->setColor(mach_limit_colour);
}

// Shaded from where M_D passes 0.7 to the top altitude, with a dashed line where it begins.
// Drawn first, so that the speeds lie over it.
void mark_mach_limit(QCPAxisRect* axes, double from, const EnvelopeRequest& request) {
  plot::add_vertical_span(axes, from, request.h_max, mach_limit_fill);
  if (from > 0.0) plot::add_vertical_line(axes, from, plot::make_pen(mach_limit_colour, 1.15, Qt::DashLine));
  label_mach_limit(axes, from, request.incompressible);
}

void add_speed_lines(QCPAxisRect* axes, const DivergenceEnvelope& envelope) {
  std::vector<double> h;
  std::vector<double> eas;
  std::vector<double> tas;
  for (const EnvelopeRow& row : envelope.rows) {
    h.push_back(row.air.h);
    eas.push_back(row.V_EAS);
    tas.push_back(row.V_TAS);
  }
  const bool markers = envelope.rows.size() <= most_rows_with_markers;
  plot::add_line(
      axes, h, eas,
      {eas_colour, envelope_curve_width_pt, markers, plot_lines::marker_size_pt, Qt::SolidLine, speed_names[0]});
  plot::add_line(
      axes, h, tas,
      {tas_colour, envelope_curve_width_pt, markers, plot_lines::marker_size_pt, Qt::SolidLine, speed_names[1]});
}

void add_required_speed(QCPAxisRect* axes, double V, double h_max) {
  const QString name = QStringLiteral("1.2 V_DD = %1 m/s EAS").arg(text_of(numtext::fixed(V, 1)));
  plot::add_line(axes, {0.0, h_max}, {V, V}, {dive_colour, 1.5, false, 0.0, Qt::DashLine, name});
}

}  // namespace

DivergenceEnvelopeWindow::DivergenceEnvelopeWindow(QWidget* owner, const WingParameters& wing)
    : OwnedWindow(owner), wing_(wing) {
  remember_geometry_as(QStringLiteral("envelope"));
  setWindowTitle(ui::shown("Divergence Envelope – Quellis"));
  resize(900, 720);
  setMinimumSize(640, 500);

  plot_ = new QCustomPlot(this);
  plot_->setMinimumSize(1, 1);
  plot_->resize(plot::inches_to_pixels(8.0), plot::inches_to_pixels(4.5));
  toolbar_ = new plot::NavigationToolbar(plot_, this);
  toolbar_->set_suggested_file_name(QStringLiteral("Quellis_divergence_envelope.png"));

  table_ = new QPlainTextEdit(this);
  table_->setFont(QFont(QStringLiteral("Consolas"), 9));
  table_->setLineWrapMode(QPlainTextEdit::NoWrap);
  table_->setReadOnly(true);
  ui::select_without_drag(table_);

  auto* plot_and_toolbar = new QWidget(this);
  auto* plot_column = new QVBoxLayout(plot_and_toolbar);
  plot_column->setContentsMargins(0, 0, 0, 0);
  plot_column->setSpacing(0);
  plot_column->addWidget(plot_, 1);
  plot_column->addWidget(toolbar_);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(plot_and_toolbar);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 1);

  export_button_ = new QPushButton(ui::shown("Export CSV"), this);
  auto* close_button = new QPushButton(ui::shown("Close"), this);
  for (QPushButton* button : {export_button_, close_button}) button->setAutoDefault(true);  // Return presses it
  connect(export_button_, &QPushButton::clicked, this, &DivergenceEnvelopeWindow::export_csv);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  buttons->addWidget(export_button_);
  buttons->addWidget(close_button);
  buttons->addStretch();

  notice_ = new WingNotice(this);
  notice_->show_wing(wing_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(notice_);
  layout->addWidget(build_inputs());
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  calculate();
  follow_main_window(this, notice_, [this](const WindowInputs& inputs) {
    wing_ = inputs.wing;
    notice_->show_wing(wing_);
    calculate();
  });
}

void DivergenceEnvelopeWindow::calculate_from_main_window() {
  auto* app = qobject_cast<GalerkinApp*>(main_window_of(this));
  if (!app) {
    calculate();
    return;
  }
  // Accepted inputs come back through the main window's announcement, which computes.
  if (!app->get_inputs())
    show_failure_quietly(ui::shown("Input error"), ui::shown("The main window's inputs are refused."));
}

QWidget* DivergenceEnvelopeWindow::build_inputs() {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  int row = 0;
  for (const ParameterField& field : envelope_fields()) {
    auto* label = new QLabel(ui::shown(field.label), inputs);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* entry = new QLineEdit(text_of(field.default_text), inputs);
    entry->setObjectName(text_of(field.key));
    entry->setFixedWidth(characters_wide(entry, 11) + 8);
    connect(entry, &QLineEdit::returnPressed, this, &DivergenceEnvelopeWindow::calculate);
    entries_[field.key] = entry;
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    ++row;
  }
  entries_.at("V_DD")->setPlaceholderText(ui::shown("none"));

  exact_ = new QCheckBox(ui::shown("Exact solution (instead of Galerkin)"), inputs);
  incompressible_ = new QCheckBox(ui::shown("Incompressible (no Prandtl–Glauert correction)"), inputs);
  // A box changes the model: what is shown follows at once.
  for (QCheckBox* box : {exact_, incompressible_}) {
    connect(box, &QCheckBox::toggled, this, &DivergenceEnvelopeWindow::calculate);
  }
  auto* calculate_button = new QPushButton(ui::shown("Calculate"), inputs);
  calculate_button->setAutoDefault(true);
  connect(calculate_button, &QPushButton::clicked, this, &DivergenceEnvelopeWindow::calculate_from_main_window);
  grid->addWidget(exact_, 0, 2);
  grid->addWidget(incompressible_, 1, 2);
  grid->addWidget(calculate_button, 2, 2, Qt::AlignLeft);
  grid->setColumnMinimumWidth(2, characters_wide(inputs, 8));
  grid->setColumnStretch(3, 1);
  return inputs;
}

QLineEdit* DivergenceEnvelopeWindow::entry(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second;
}

QString DivergenceEnvelopeWindow::table_text() const { return table_->toPlainText(); }

void DivergenceEnvelopeWindow::calculate() {
  const auto text_of_key = [this](std::string_view key) { return entries_.at(std::string(key))->text().toStdString(); };
  EnvelopeRequest request;
  try {
    request = read_envelope_request(wing_, text_of_key, exact_->isChecked(), incompressible_->isChecked());
  } catch (const InputError& error) {
    show_failure(ui::shown("Input error"), QString::fromUtf8(error.what()));
    return;
  }
  try {
    show_envelope(request, divergence_envelope(request));
  } catch (const SolverError& error) {
    show_failure(ui::shown("Calculation error"), QString::fromUtf8(error.what()));
  }
}

void DivergenceEnvelopeWindow::show_envelope(const EnvelopeRequest& request, DivergenceEnvelope envelope) {
  table_->setPlainText(text_of(envelope_table_text(request, envelope)));
  if (envelope.diverges()) {
    draw(request, envelope);
  } else {
    draw_nothing(ui::shown(no_envelope_text));
  }
  export_button_->setEnabled(envelope.diverges());
  request_ = request;
  envelope_ = std::move(envelope);
}

// Nothing stays on screen that the entries no longer give.
void DivergenceEnvelopeWindow::show_failure(const QString& title, const QString& message) {
  show_failure_quietly(title, message);
  ui::show_error(this, title, message);
}

void DivergenceEnvelopeWindow::show_failure_quietly(const QString& title, const QString& message) {
  request_.reset();
  envelope_.reset();
  table_->setPlainText(title.toUpper() + QStringLiteral(": ") + message);
  draw_nothing(title);
  export_button_->setEnabled(false);
}

void DivergenceEnvelopeWindow::draw_nothing(const QString& note) {
  plot::style_figure(plot_);
  QCPAxisRect* axes = plot::create_subplots(plot_, 1, 1).front();
  plot::set_axis_labels(axes, axis_label_h(), axis_label_V);
  for (QCPAxis* axis : {axes->axis(QCPAxis::atBottom), axes->axis(QCPAxis::atLeft)}) axis->setTickLabels(false);
  plot::add_centered_text(axes, note, note_pt);
  plot_->replot();
  toolbar_->reset_history();
}

void DivergenceEnvelopeWindow::draw(const EnvelopeRequest& request, const DivergenceEnvelope& envelope) {
  plot::style_figure(plot_);
  QCPAxisRect* axes = plot::create_subplots(plot_, 1, 1).front();
  if (envelope.mach_limit_altitude) mark_mach_limit(axes, *envelope.mach_limit_altitude, request);
  add_speed_lines(axes, envelope);
  if (envelope.required_V_EAS) add_required_speed(axes, *envelope.required_V_EAS, request.h_max);
  plot::set_axis_labels(axes, axis_label_h(), axis_label_V);
  plot::set_axes_title(
      axes, ui::shown("Divergence speed over altitude – %1").arg(text_of(envelope_model_text(request))), title_pt);
  plot::show_grid(axes, plot_lines::grid_opacity);
  plot::add_legend_below(axes);
  plot::autoscale(axes);
  plot_->replot();
  toolbar_->reset_history();
}

void DivergenceEnvelopeWindow::export_csv() {
  if (!envelope_ || !envelope_->diverges()) return;
  export_csv_file(this, QString::fromLatin1(envelope_csv_file_name), envelope_csv_text(*request_, *envelope_));
}

}  // namespace quellis
