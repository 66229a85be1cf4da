#include "common/plot/navigation_toolbar.h"

#include <cmath>

#include <QFileInfo>
#include <QLabel>
#include <QRubberBand>
#include <QSizePolicy>

#include "common/numtext/numtext.h"
#include "common/plot/png_export.h"
#include "common/plot/toolbar_icons.h"
#include "common/ui/dialogs.h"
#include "common/ui/shown_text.h"

namespace plot {
namespace {

// Gestures shorter than this many pixels in either direction do not zoom.
constexpr int min_zoom_pixels = 5;

bool horizontal(const QCPAxis* axis) { return axis->orientation() == Qt::Horizontal; }

// Range of `axis` between two pixel positions along it.
QCPRange pixel_span(const QCPAxis* axis, double from, double to) {
  QCPRange range(axis->pixelToCoord(from), axis->pixelToCoord(to));
  range.normalize();
  return range;
}

QString coordinate(double value) { return QString::fromStdString(numtext::general(value, 6)); }

QString without_refused_characters(QString name) {
  for (const QChar refused : QStringLiteral("/\\:*?\"<>|")) name.replace(refused, QLatin1Char('_'));
  return name;
}

}  // namespace

NavigationToolbar::NavigationToolbar(QCustomPlot* plot, QWidget* parent)
    : QToolBar(parent), plot_(plot), plot_cursor_(plot->cursor()) {
  setMovable(false);
  setIconSize(QSize(24, 24));
  connect(add_tool(icons::home(), "home", ui::shown("Reset original view")), &QAction::triggered, this,
          &NavigationToolbar::home);
  connect(add_tool(icons::back(), "back", ui::shown("Back to previous view")), &QAction::triggered, this,
          &NavigationToolbar::back);
  connect(add_tool(icons::forward(), "forward", ui::shown("Forward to next view")), &QAction::triggered, this,
          &NavigationToolbar::forward);
  addSeparator();
  pan_action_ = add_tool(icons::pan(), "pan", ui::shown("Pan axes with the left mouse button"));
  zoom_action_ = add_tool(icons::zoom(), "zoom", ui::shown("Zoom to rectangle"));
  pan_action_->setCheckable(true);
  zoom_action_->setCheckable(true);
  connect(pan_action_, &QAction::triggered, this, [this](bool on) { set_mode(on ? Mode::Pan : Mode::None); });
  connect(zoom_action_, &QAction::triggered, this, [this](bool on) { set_mode(on ? Mode::Zoom : Mode::None); });
  addSeparator();
  connect(add_tool(icons::save(), "save", ui::shown("Save the figure")), &QAction::triggered, this,
          &NavigationToolbar::save_figure);

  auto* spacer = new QWidget(this);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  addWidget(spacer);
  coordinates_ = new QLabel(this);
  coordinates_->setObjectName("coordinates");
  coordinates_->setMinimumWidth(220);
  coordinates_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  addWidget(coordinates_);

  band_ = new QRubberBand(QRubberBand::Rectangle, plot_);
  connect(plot_, &QCustomPlot::mousePress, this, &NavigationToolbar::on_press);
  connect(plot_, &QCustomPlot::mouseMove, this, &NavigationToolbar::on_move);
  connect(plot_, &QCustomPlot::mouseRelease, this, &NavigationToolbar::on_release);
  plot_->setMouseTracking(true);
  plot_->installEventFilter(this);
}

// The read-out names the data under the pointer; once the pointer has left
// the plot (for the toolbar, say) there is none.
bool NavigationToolbar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == plot_ && event->type() == QEvent::Leave) clear_coordinates();
  return QToolBar::eventFilter(watched, event);
}

QAction* NavigationToolbar::add_tool(const QIcon& icon, const QString& name, const QString& tip) {
  QAction* action = addAction(icon, tip);
  action->setObjectName(name);
  action->setToolTip(tip);
  return action;
}

QString NavigationToolbar::coordinates_text() const { return coordinates_->text(); }

void NavigationToolbar::set_suggested_file_name(const QString& name) {
  suggested_name_ = without_refused_characters(name);
}

QString NavigationToolbar::suggested_file_name() const {
  if (!suggested_name_.isEmpty()) return suggested_name_;
  const QString title = window()->windowTitle().trimmed();
  return title.isEmpty() ? QStringLiteral("image.png") : without_refused_characters(title + ".png");
}

void NavigationToolbar::reset_history() {
  history_.clear();
  gesture_.reset();
  band_->hide();
}

NavigationToolbar::View NavigationToolbar::current_view() const {
  View view;
  for (QCPAxisRect* rect : plot_->axisRects()) {
    for (QCPAxis* axis : rect->axes()) view.push_back({axis, axis->range()});
  }
  return view;
}

void NavigationToolbar::restore_ranges(const View& view) {
  for (const AxisRange& entry : view) {
    if (entry.axis) entry.axis->setRange(entry.range);
  }
}

void NavigationToolbar::apply_view(const View& view) {
  restore_ranges(view);
  plot_->replot();
  refresh_coordinates();
}

void NavigationToolbar::ensure_home_recorded() {
  if (history_.empty()) history_.push(current_view());
}

void NavigationToolbar::record_view_if_changed(const View& before) {
  const View now = current_view();
  bool changed = now.size() != before.size();
  for (std::size_t i = 0; !changed && i < now.size(); ++i) {
    changed = now[i].axis != before[i].axis || now[i].range != before[i].range;
  }
  if (changed) history_.push(now);
}

void NavigationToolbar::home() {
  if (auto view = history_.home()) apply_view(*view);
}

void NavigationToolbar::back() {
  if (auto view = history_.back()) apply_view(*view);
}

void NavigationToolbar::forward() {
  if (auto view = history_.forward()) apply_view(*view);
}

void NavigationToolbar::set_mode(Mode mode) {
  mode_ = mode;
  pan_action_->setChecked(mode == Mode::Pan);
  zoom_action_->setChecked(mode == Mode::Zoom);
  gesture_.reset();
  band_->hide();
  update_cursor(false);
}

void NavigationToolbar::update_cursor(bool dragging) {
  switch (mode_) {
    case Mode::None: plot_->setCursor(plot_cursor_); break;
    case Mode::Pan: plot_->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case Mode::Zoom: plot_->setCursor(Qt::CrossCursor); break;
  }
}

void NavigationToolbar::save_figure() {
  const ui::DialogWords& words = ui::dialog_words();
  const QString path = ui::ask_save_path(window(), {words.save_figure, suggested_file_name(), words.png_filter, "png"});
  if (path.isEmpty()) return;
  QString error;
  if (export_png(plot_, path, save_dpi_, &error)) {
    ui::show_saved(window(), words.figure_saved_title, words.figure_saved, path);
  } else {
    ui::show_error(window(), words.save_failed, error);
  }
}

void NavigationToolbar::on_press(QMouseEvent* event) {
  if (mode_ == Mode::None || event->button() != Qt::LeftButton) return;
  QCPAxisRect* rect = plot_->axisRectAt(event->position());
  if (!rect || !rect->rect().contains(event->position().toPoint())) return;
  ensure_home_recorded();
  gesture_ = Gesture{rect, event->position().toPoint(), current_view()};
  if (mode_ == Mode::Zoom) {
    band_->setGeometry(QRect(gesture_->start, QSize()));
    band_->show();
  }
  update_cursor(true);
}

void NavigationToolbar::on_move(QMouseEvent* event) {
  pointer_ = event->position();
  show_coordinates(event->position());
  if (!gesture_ || !gesture_->rect) return;
  const QPoint pos = event->position().toPoint();
  if (mode_ == Mode::Pan) {
    pan_to(pos);
  } else if (mode_ == Mode::Zoom) {
    band_->setGeometry(QRect(gesture_->start, pos).normalized().intersected(gesture_->rect->rect()));
  }
}

void NavigationToolbar::on_release(QMouseEvent* event) {
  if (!gesture_ || event->button() != Qt::LeftButton) return;
  const Gesture gesture = *gesture_;
  gesture_.reset();
  band_->hide();
  update_cursor(false);
  if (!gesture.rect) return;
  const QPoint pos = event->position().toPoint();
  if (mode_ == Mode::Pan) pan_to(pos);
  if (mode_ == Mode::Zoom) {
    const QRect area = QRect(gesture.start, pos).normalized().intersected(gesture.rect->rect());
    if (area.width() >= min_zoom_pixels && area.height() >= min_zoom_pixels) zoom_to(area);
  }
  record_view_if_changed(gesture.start_view);
}

void NavigationToolbar::pan_to(const QPoint& pos) {
  QCPAxisRect* rect = gesture_ ? gesture_->rect.data() : nullptr;
  if (!rect) return;
  restore_ranges(gesture_->start_view);
  View target;
  for (QCPAxis* axis : rect->axes()) {
    const double from = horizontal(axis) ? gesture_->start.x() : gesture_->start.y();
    const double to = horizontal(axis) ? pos.x() : pos.y();
    const QCPRange start = axis->range();
    if (axis->scaleType() == QCPAxis::stLogarithmic) {
      const double ratio = axis->pixelToCoord(from) / axis->pixelToCoord(to);
      target.push_back({axis, QCPRange(start.lower * ratio, start.upper * ratio)});
    } else {
      const double shift = axis->pixelToCoord(from) - axis->pixelToCoord(to);
      target.push_back({axis, QCPRange(start.lower + shift, start.upper + shift)});
    }
  }
  restore_ranges(target);
  plot_->replot(QCustomPlot::rpQueuedReplot);
  refresh_coordinates();
}

void NavigationToolbar::zoom_to(const QRect& area) {
  QCPAxisRect* rect = plot_->axisRectAt(area.center());
  if (!rect) return;
  View target;
  for (QCPAxis* axis : rect->axes()) {
    target.push_back({axis, horizontal(axis) ? pixel_span(axis, area.left(), area.right())
                                             : pixel_span(axis, area.bottom(), area.top())});
  }
  apply_view(target);
}

void NavigationToolbar::clear_coordinates() {
  pointer_.reset();
  coordinates_->clear();
}

void NavigationToolbar::refresh_coordinates() {
  if (pointer_) show_coordinates(*pointer_);
}

void NavigationToolbar::show_coordinates(const QPointF& pos) {
  QCPAxisRect* rect = plot_->axisRectAt(pos);
  if (!rect || !rect->visible() || !rect->rect().contains(pos.toPoint())) {
    coordinates_->clear();
    return;
  }
  const double x = rect->axis(QCPAxis::atBottom)->pixelToCoord(pos.x());
  const double y = rect->axis(QCPAxis::atLeft)->pixelToCoord(pos.y());
  coordinates_->setText(QStringLiteral("x=%1  y=%2").arg(coordinate(x), coordinate(y)));
}

}  // namespace plot
