#include "tools/validation_report/validation_plots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <qcustomplot.h>

#include "common/numtext/numtext.h"
#include "common/plot/plot_style.h"
#include "common/plot/subplots.h"
#include "quellis/solver/divergence_mach.h"

namespace validation {
namespace {

constexpr double grid_opacity = 0.35;

constexpr double population_width_in = 11.0;
constexpr double histogram_bin = 0.025;
constexpr double scatter_marker_pt = 3.0;
constexpr double note_pt = 8.0;

QCPAxisRect* styled_axes(QCustomPlot* plot) {
  plot->resize(plot::inches_to_pixels(figure_width_in), plot::inches_to_pixels(figure_height_in));
  plot::style_figure(plot);
  return plot::create_subplots(plot, 1, 1).front();
}

// The outline of a histogram with bins of histogram_bin from `from` to `to`,
// closed along zero; `to` - `from` is a whole number of bins.
struct Histogram {
  std::vector<double> x;
  std::vector<double> count;
};

Histogram histogram(const std::vector<double>& values, double from, double to) {
  const int bins = static_cast<int>(std::lround((to - from) / histogram_bin));
  std::vector<int> counts(static_cast<std::size_t>(bins), 0);
  for (double v : values) {
    const int bin = std::clamp(static_cast<int>(std::floor((v - from) / histogram_bin)), 0, bins - 1);
    ++counts[static_cast<std::size_t>(bin)];
  }
  Histogram h{{from}, {0.0}};
  for (int i = 0; i < bins; ++i) {
    const double left = from + i * histogram_bin;
    h.x.insert(h.x.end(), {left, left + histogram_bin});
    h.count.insert(h.count.end(), 2, counts[static_cast<std::size_t>(i)]);
  }
  h.x.push_back(to);
  h.count.push_back(0.0);
  return h;
}

void add_histogram(QCPAxisRect* axes, const Histogram& h, const QColor& colour, const QString& name) {
  QCPCurve* outline = plot::add_line(axes, h.x, h.count, {colour, 1.2, false, 0.0, Qt::SolidLine, name});
  QColor fill = colour;
  fill.setAlphaF(0.3);
  outline->setBrush(fill);
}

std::vector<double> ratios(const EstimatePopulation& p, double EstimateSample::*member) {
  std::vector<double> values;
  for (const EstimateSample& s : p.samples) values.push_back(s.*member);
  return values;
}

// Rotated along a vertical line at x, near the top of the box.
void label_vertical_line(QCPAxisRect* axes, double x, const QString& text, const QColor& colour) {
  QCPItemText* label = plot::add_note_at_x(axes, x, 0.03, text, note_pt, Qt::AlignRight | Qt::AlignBottom);
  label->setRotation(-90.0);
  label->setColor(colour);
}

// Whole decades around the positive values.
QCPRange decade_range(double smallest, double largest) {
  return QCPRange(std::pow(10.0, std::floor(std::log10(smallest))), std::pow(10.0, std::ceil(std::log10(largest))));
}

void make_logarithmic(QCPAxisRect* axes, const QCPRange& range) {
  for (QCPAxis* axis : {axes->axis(QCPAxis::atLeft), axes->axis(QCPAxis::atRight)}) {
    axis->setScaleType(QCPAxis::stLogarithmic);
  }
  QCPAxis* left = axes->axis(QCPAxis::atLeft);
  auto ticker = QSharedPointer<QCPAxisTickerLog>::create();
  ticker->setLogBase(10.0);
  ticker->setSubTickCount(0);
  left->setTicker(ticker);
  left->setNumberFormat("eb");
  left->setNumberPrecision(0);
  left->setRange(range);
}

QString legend_name(const WingErrors& w) {
  const quellis::WingParameters& p = w.wing.wing;
  return QString::fromStdString(w.wing.name + " (Ct/Cr = " + numtext::general(p.Ct / p.Cr, 3) +
                                ", L = " + numtext::general(p.L, 3) + " m)");
}

}  // namespace

void draw_galerkin_error_plot(QCustomPlot* plot, const ValidationData& data) {
  QCPAxisRect* axes = styled_axes(plot);
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0.0;
  int next_colour = 0;
  for (const WingErrors& w : data.wings) {
    std::vector<double> m, error;
    for (const quellis::GalerkinErrorRow& row : w.errors) {
      m.push_back(row.M);
      // A non-positive error (rounding at the last digits) has no place on a log axis: a gap.
      error.push_back(row.relative_error > 0.0 ? row.relative_error : NAN);
      if (row.relative_error > 0.0) {
        smallest = std::min(smallest, row.relative_error);
        largest = std::max(largest, row.relative_error);
      }
    }
    plot::LineStyle style;
    style.colour = plot::cycle_colour(next_colour++);
    style.markers = true;
    style.name = legend_name(w);
    plot::add_line(axes, m, error, style);
  }
  plot::set_axis_labels(axes, QStringLiteral("number of Galerkin functions M"), QStringLiteral("(V_D(M) − V_D) / V_D"));
  plot::set_axes_title(axes, QStringLiteral("Galerkin divergence speed against the exact solution"));
  plot::show_grid(axes, grid_opacity);
  plot::autoscale(axes);
  axes->axis(QCPAxis::atBottom)->setRange(0.7, 6.3);
  axes->axis(QCPAxis::atBottom)->setTicker(QSharedPointer<QCPAxisTickerFixed>::create());
  qSharedPointerCast<QCPAxisTickerFixed>(axes->axis(QCPAxis::atBottom)->ticker())->setTickStep(1.0);
  make_logarithmic(axes, decade_range(smallest, largest));
  plot::add_legend(axes, Qt::AlignBottom | Qt::AlignLeft);
  plot->replot();
}

void draw_eta_sweep_plot(QCustomPlot* plot, const ValidationData& data) {
  QCPAxisRect* axes = styled_axes(plot);
  const EtaSweep& s = data.sweep;
  std::vector<double> eta, raw, corrected;
  for (const EtaPoint& p : s.points) {
    eta.push_back(p.eta);
    raw.push_back(p.V_div);
    corrected.push_back(p.V_div_corr);
  }
  plot::LineStyle raw_style{
      plot::cycle_colour(0), 1.5, true, 6, Qt::SolidLine, QStringLiteral("characteristic section, raw")};
  plot::LineStyle corrected_style{
      plot::cycle_colour(1),
      1.5,
      true,
      6,
      Qt::SolidLine,
      QString::fromStdString("characteristic section, corrected (gamma = " + numtext::general(s.gamma, 3) + ")")};
  plot::LineStyle exact_style{
      plot::cycle_colour(2),
      1.5,
      false,
      6,
      Qt::DashLine,
      QString::fromStdString("exact solution of the continuous model (" + numtext::fixed(s.exact.V_D, 2) + " m/s)")};
  plot::add_line(axes, eta, raw, raw_style);
  plot::add_line(axes, eta, corrected, corrected_style);
  plot::add_line(axes, {eta.front(), eta.back()}, {s.exact.V_D, s.exact.V_D}, exact_style);
  plot::set_axis_labels(axes, QStringLiteral("eta = y_char / (b/2)"), QStringLiteral("V_D [m/s]"));
  plot::set_axes_title(axes, QStringLiteral("Reference wing: characteristic section against the exact speed"));
  plot::show_grid(axes, grid_opacity);
  plot::autoscale(axes);
  axes->axis(QCPAxis::atLeft)->setRange(0.0, 1.1 * s.exact.V_D);
  plot::add_legend(axes, Qt::AlignBottom | Qt::AlignRight);
  plot->replot();
}

namespace {

QString corrected_name(const EstimatePopulation& p) {
  return QString::fromStdString("corrected (gamma = " + numtext::general(p.gamma, 3) + ")");
}

void draw_histograms(QCPAxisRect* axes, const EstimatePopulation& p) {
  const std::vector<double> raw = ratios(p, &EstimateSample::raw_to_exact);
  const std::vector<double> corrected = ratios(p, &EstimateSample::corrected_to_exact);
  const double smallest =
      std::min(*std::min_element(raw.begin(), raw.end()), *std::min_element(corrected.begin(), corrected.end()));
  const double largest =
      std::max({1.0, *std::max_element(raw.begin(), raw.end()), *std::max_element(corrected.begin(), corrected.end())});
  const double from = histogram_bin * std::floor(smallest / histogram_bin);
  const double to = histogram_bin * (std::floor(largest / histogram_bin) + 1.0);
  add_histogram(axes, histogram(raw, from, to), plot::cycle_colour(0), QStringLiteral("raw"));
  add_histogram(axes, histogram(corrected, from, to), plot::cycle_colour(1), corrected_name(p));
  plot::add_vertical_line(axes, 1.0, plot::make_pen(Qt::black, 1.0, Qt::DashLine));
  label_vertical_line(axes, 1.0, QStringLiteral("V_est = V_exact"), Qt::black);
  plot::set_axis_labels(axes, QStringLiteral("V_est / V_exact"),
                        QString::fromStdString("wings per bin of " + numtext::general(histogram_bin, 3)));
  plot::set_axes_title(axes, QString::fromStdString(numtext::plain_int(static_cast<long long>(p.samples.size())) +
                                                    " random wings: V_est / V_exact"));
  plot::show_grid(axes, grid_opacity);
  plot::autoscale(axes);
  axes->axis(QCPAxis::atBottom)->setRange(from, to);
  axes->axis(QCPAxis::atLeft)->setRange(0.0, 1.2 * axes->axis(QCPAxis::atLeft)->range().upper);
  plot::add_legend(axes, Qt::AlignTop | Qt::AlignLeft);
}

void draw_ratio_against_eta(QCPAxisRect* axes, const EstimatePopulation& p) {
  std::vector<double> eta, raw, corrected;
  for (const EstimateSample& s : p.samples) {
    eta.push_back(s.eta);
    raw.push_back(s.raw_to_exact);
    corrected.push_back(s.corrected_to_exact);
  }
  std::vector<double> eta_line, untapered;
  for (int i = 0; i <= 60; ++i) {
    eta_line.push_back(p.ranges.eta.low + i * (p.ranges.eta.high - p.ranges.eta.low) / 60.0);
    untapered.push_back(std::sqrt(2.0 / (std::numbers::pi * std::numbers::pi * eta_line.back())));
  }
  plot::add_line(axes, eta, raw,
                 {plot::cycle_colour(0), 0.0, true, scatter_marker_pt, Qt::NoPen, QStringLiteral("raw")});
  plot::add_line(axes, eta, corrected,
                 {plot::cycle_colour(1), 0.0, true, scatter_marker_pt, Qt::NoPen, corrected_name(p)});
  plot::add_line(
      axes, eta_line, untapered,
      {plot::cycle_colour(2), 1.5, false, 0.0, Qt::SolidLine, QStringLiteral("raw, untapered wing: √(2/(π²·eta))")});
  plot::add_horizontal_line(axes, 1.0, plot::make_pen(Qt::black, 1.0, Qt::DashLine));
  plot::add_note_at_y(axes, 1.0, 0.0, QStringLiteral("V_est = V_exact"), note_pt, Qt::AlignLeft | Qt::AlignBottom);
  plot::set_axis_labels(axes, QStringLiteral("eta = y_char / (b/2)"), QStringLiteral("V_est / V_exact"));
  plot::set_axes_title(axes, QStringLiteral("V_est / V_exact against eta"));
  plot::show_grid(axes, grid_opacity);
  plot::autoscale(axes);
  // From zero, so that the lower part of the box leaves room for the legend.
  axes->axis(QCPAxis::atLeft)->setRange(0.0, std::max(axes->axis(QCPAxis::atLeft)->range().upper, 1.05));
  plot::add_legend(axes, Qt::AlignBottom | Qt::AlignLeft);
}

struct EnvelopeLines {
  std::vector<double> h, eas, tas, sound;
};

EnvelopeLines envelope_lines(const quellis::DivergenceEnvelope& e) {
  EnvelopeLines lines;
  for (const quellis::EnvelopeRow& row : e.rows) {
    lines.h.push_back(row.air.h);
    lines.eas.push_back(row.V_EAS);
    lines.tas.push_back(row.V_TAS);
    lines.sound.push_back(row.air.a);
  }
  return lines;
}

void mark_mach_limit(QCPAxisRect* axes, const quellis::DivergenceEnvelope& e, const QString& mode) {
  if (!e.mach_limit_altitude) return;
  const QColor grey("dimgray");
  plot::add_vertical_line(axes, *e.mach_limit_altitude, plot::make_pen(grey, 1.0, Qt::DashLine));
  label_vertical_line(axes, *e.mach_limit_altitude,
                      QStringLiteral("M_D = %1, %2").arg(quellis::prandtl_glauert_mach_limit).arg(mode), grey);
}

}  // namespace

void draw_population_plot(QCustomPlot* plot, const ValidationData& data) {
  plot->resize(plot::inches_to_pixels(population_width_in), plot::inches_to_pixels(figure_height_in));
  plot::style_figure(plot);
  plot->setAutoAddPlottableToLegend(false);  // each box's legend lists its own lines
  const std::vector<QCPAxisRect*> axes = plot::create_subplots(plot, 1, 2);
  draw_histograms(axes[0], data.population);
  draw_ratio_against_eta(axes[1], data.population);
  plot->replot();
}

void draw_envelope_plot(QCustomPlot* plot, const ValidationData& data) {
  QCPAxisRect* axes = styled_axes(plot);
  const ReferenceEnvelope& e = data.envelope;
  const EnvelopeLines with = envelope_lines(e.with_correction);
  const EnvelopeLines without = envelope_lines(e.without_correction);
  mark_mach_limit(axes, e.with_correction, QStringLiteral("Prandtl–Glauert"));
  mark_mach_limit(axes, e.without_correction, QStringLiteral("incompressible"));
  const QColor eas = plot::cycle_colour(0), tas = plot::cycle_colour(1);
  plot::add_line(axes, with.h, with.eas,
                 {eas, 2.0, false, 0.0, Qt::SolidLine, QStringLiteral("V_D EAS, Prandtl–Glauert")});
  plot::add_line(axes, with.h, with.tas,
                 {tas, 2.0, false, 0.0, Qt::SolidLine, QStringLiteral("V_D TAS, Prandtl–Glauert")});
  plot::add_line(axes, without.h, without.eas,
                 {eas, 1.5, false, 0.0, Qt::DashLine, QStringLiteral("V_D EAS, incompressible")});
  plot::add_line(axes, without.h, without.tas,
                 {tas, 1.5, false, 0.0, Qt::DashLine, QStringLiteral("V_D TAS, incompressible")});
  plot::add_line(axes, with.h, with.sound,
                 {QColor("gray"), 1.2, false, 0.0, Qt::DotLine, QStringLiteral("speed of sound a(h)")});
  plot::set_axis_labels(axes, QStringLiteral("Altitude h [m]"), QStringLiteral("V_D [m/s]"));
  plot::set_axes_title(axes, QStringLiteral("Reference wing: divergence speed over altitude (exact q_D0)"));
  plot::show_grid(axes, grid_opacity);
  plot::autoscale(axes);
  axes->axis(QCPAxis::atLeft)->setRangeLower(0.0);
  // EAS beside TAS, one row per model.
  QCPLegend* legend = plot::add_legend_below(axes);
  legend->setWrap(2);
  legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
  plot->replot();
}

}  // namespace validation
