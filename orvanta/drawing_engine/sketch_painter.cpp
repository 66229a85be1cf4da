#include "orvanta/drawing_engine/sketch_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

namespace orvanta::drawing {

namespace {

constexpr double kSketchDpi = 96.0;

// Drawings are laid out for the narrow "Segoe UI"; where it is missing, its
// wider stand-in is condensed to about the same text widths.
constexpr int kStandInStretch = 90;

bool segoe_ui_missing() {
  static const bool missing = !QFontDatabase::hasFamily("Segoe UI");
  return missing;
}

QPointF qpoint(Point p) { return {p.x, p.y}; }

QPolygonF qpolygon(const std::vector<Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (Point p : points) polygon << qpoint(p);
  return polygon;
}

double device_dpi(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  const int dpi = device ? device->logicalDpiY() : 0;
  return dpi > 0 ? dpi : kSketchDpi;
}

// A pen whose dash lengths are pixels, as the sketch gives them (Qt counts
// dashes in pen widths).
QPen make_pen(const std::string& colour, double width, const std::vector<double>& dash) {
  QPen pen(to_qcolor(colour));
  pen.setWidthF(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (dash.size() >= 2) {
    const double unit = width > 0.0 ? width : 1.0;
    QList<qreal> pattern;
    for (double length : dash) pattern << std::max(length, 0.1) / unit;
    if (pattern.size() % 2 != 0) pattern << pattern.back();
    pen.setDashPattern(pattern);
  }
  return pen;
}

void set_outline(QPainter& painter, const std::string& outline, double width, const std::vector<double>& dash = {}) {
  if (outline.empty() || width <= 0.0) {
    painter.setPen(Qt::NoPen);
  } else {
    painter.setPen(make_pen(outline, width, dash));
  }
}

void set_fill(QPainter& painter, const std::string& fill) {
  if (fill.empty()) {
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setBrush(to_qcolor(fill));
  }
}

// Tk's arrowhead (shape 8, 10, 3) at `tip`, the line coming from `from`.
// Returns the polygon and moves `tip` back to where the line must end.
QPolygonF arrowhead(Point& tip, Point from, double width) {
  const double shape_a = 8.001;
  const double shape_b = 10.001;
  const double shape_c = 3.0 + width / 2.0 + 0.001;
  const double frac_height = (width / 2.0) / shape_c;
  const double backup = frac_height * shape_b + shape_a * (1.0 - frac_height) / 2.0;
  const double dx = tip.x - from.x;
  const double dy = tip.y - from.y;
  const double length = std::hypot(dx, dy);
  const double cos_t = length > 0.0 ? dx / length : 0.0;
  const double sin_t = length > 0.0 ? dy / length : 0.0;
  const QPointF p0(tip.x, tip.y);
  const QPointF vertex(p0.x() - shape_a * cos_t, p0.y() - shape_a * sin_t);
  const QPointF p1(p0.x() - shape_b * cos_t + shape_c * sin_t, p0.y() - shape_b * sin_t - shape_c * cos_t);
  const QPointF p4(p1.x() - 2.0 * shape_c * sin_t, p1.y() + 2.0 * shape_c * cos_t);
  const QPointF p2 = p1 * frac_height + vertex * (1.0 - frac_height);
  const QPointF p3 = p4 * frac_height + vertex * (1.0 - frac_height);
  tip.x -= backup * cos_t;
  tip.y -= backup * sin_t;
  return QPolygonF({p0, p1, p2, p3, p4});
}

void paint(QPainter& painter, const LineShape& line) {
  if (line.points.size() < 2 || line.colour.empty()) return;
  std::vector<Point> points = line.points;
  std::vector<QPolygonF> heads;
  const bool first = line.arrow == Arrow::First || line.arrow == Arrow::Both;
  const bool last = line.arrow == Arrow::Last || line.arrow == Arrow::Both;
  if (first) heads.push_back(arrowhead(points.front(), line.points[1], line.width));
  if (last) heads.push_back(arrowhead(points.back(), line.points[line.points.size() - 2], line.width));
  painter.setPen(make_pen(line.colour, line.width, line.dash));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(qpolygon(points));
  painter.setPen(Qt::NoPen);
  painter.setBrush(to_qcolor(line.colour));
  for (const QPolygonF& head : heads) painter.drawPolygon(head);
}

void paint(QPainter& painter, const PolygonShape& polygon) {
  if (polygon.points.size() < 2) return;
  set_outline(painter, polygon.outline, polygon.width);
  set_fill(painter, polygon.fill);
  painter.drawPolygon(qpolygon(polygon.points));
}

QRectF box(Point p1, Point p2) { return QRectF(qpoint(p1), qpoint(p2)).normalized(); }

void paint(QPainter& painter, const RectShape& rect) {
  set_outline(painter, rect.outline, rect.width, rect.dash);
  set_fill(painter, rect.fill);
  painter.drawRect(box(rect.p1, rect.p2));
}

void paint(QPainter& painter, const OvalShape& oval) {
  set_outline(painter, oval.outline, oval.width);
  set_fill(painter, oval.fill);
  painter.drawEllipse(box(oval.p1, oval.p2));
}

// Offset of the text box's top-left corner from its anchor point.
QPointF anchor_offset(Anchor anchor, double w, double h) {
  switch (anchor) {
    case Anchor::Center: return {-w / 2.0, -h / 2.0};
    case Anchor::N: return {-w / 2.0, 0.0};
    case Anchor::NE: return {-w, 0.0};
    case Anchor::E: return {-w, -h / 2.0};
    case Anchor::SE: return {-w, -h};
    case Anchor::S: return {-w / 2.0, -h};
    case Anchor::SW: return {0.0, -h};
    case Anchor::W: return {0.0, -h / 2.0};
    case Anchor::NW: return {0.0, 0.0};
  }
  return {0.0, 0.0};
}

double widest_line(const QFontMetricsF& metrics, const QStringList& lines) {
  double width = 0.0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

void paint(QPainter& painter, const TextShape& text) {
  if (text.text.empty() || text.colour.empty()) return;
  const QFont font = to_qfont(text.font, device_dpi(painter));
  const QFontMetricsF metrics(font, painter.device());
  const QStringList lines = QString::fromStdString(text.text).split('\n');
  const double width = widest_line(metrics, lines);
  const double line_height = metrics.height();
  const QPointF top_left = anchor_offset(text.anchor, width, line_height * lines.size());

  painter.save();
  painter.translate(text.at.x, text.at.y);
  if (text.angle != 0.0) painter.rotate(-text.angle);  // counter-clockwise on screen
  painter.setFont(font);
  painter.setPen(to_qcolor(text.colour));
  for (int i = 0; i < lines.size(); ++i) {
    const double line_width = metrics.horizontalAdvance(lines[i]);
    double x = top_left.x();
    if (text.justify == TextShape::Justify::Center) x += (width - line_width) / 2.0;
    if (text.justify == TextShape::Justify::Right) x += width - line_width;
    painter.drawText(QPointF(x, top_left.y() + i * line_height + metrics.ascent()), lines[i]);
  }
  painter.restore();
}

}  // namespace

QColor to_qcolor(const std::string& colour) {
  if (colour.empty()) return {};
  return QColor(QString::fromStdString(colour));
}

QFont to_qfont(const Font& font, double dpi) {
  QFont qfont(QString::fromStdString(font.family));
  // Points at 96 dpi are sketch pixels; keep that size on any device.
  qfont.setPointSizeF(font.size * kSketchDpi / (dpi > 0.0 ? dpi : kSketchDpi));
  qfont.setBold(font.bold);
  if (font.family == "Segoe UI" && segoe_ui_missing()) qfont.setStretch(kStandInStretch);
  qfont.setItalic(font.italic);
  return qfont;
}

QRectF text_box(const TextShape& text) {
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(static_cast<int>(std::lround(kSketchDpi / 0.0254)));
  device.setDotsPerMeterY(static_cast<int>(std::lround(kSketchDpi / 0.0254)));
  const QFontMetricsF metrics(to_qfont(text.font, kSketchDpi), &device);
  const QStringList lines = QString::fromStdString(text.text).split('\n');
  const double width = widest_line(metrics, lines);
  const double height = metrics.height() * lines.size();
  return {QPointF(text.at.x, text.at.y) + anchor_offset(text.anchor, width, height), QSizeF(width, height)};
}

void paint_sketch(QPainter& painter, const Sketch& sketch) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  if (QColor background = to_qcolor(sketch.background); background.isValid()) {
    painter.fillRect(QRectF(0.0, 0.0, sketch.width, sketch.height), background);
  }
  for (const Shape& shape : sketch.shapes) {
    std::visit([&painter](const auto& s) { paint(painter, s); }, shape);
  }
  painter.restore();
}

QImage render_sketch(const Sketch& sketch, double scale) {
  const int w = std::max(1, static_cast<int>(std::ceil(sketch.width * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(sketch.height * scale)));
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kSketchDpi * scale / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kSketchDpi * scale / 0.0254)));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  paint_sketch(painter, sketch);
  painter.end();
  return image;
}

}  // namespace orvanta::drawing
