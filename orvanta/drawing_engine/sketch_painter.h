#pragma once
// Paints a Sketch with QPainter, the way a Tk canvas draws its items: text
// anchors and counter-clockwise rotation, dashes in pixels, Tk arrowheads,
// font sizes in points at 96 dots per inch whatever the device.
#include <string>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include "orvanta/drawing_engine/sketch.h"

class QPainter;

namespace orvanta::drawing {

// "#rrggbb" or a colour name; an empty text gives an invalid colour (not drawn).
QColor to_qcolor(const std::string& colour);

// The font at its pixel size on a device of `device_dpi`.
QFont to_qfont(const Font& font, double device_dpi);

// The unrotated box a text occupies in sketch pixels, measured with the font
// the painter uses (substitutions included).
QRectF text_box(const TextShape& text);

// Paints background and shapes in sketch pixels at the painter's current
// transform (a PDF page scales the painter first).
void paint_sketch(QPainter& painter, const Sketch& sketch);

// The sketch as an RGB image, `scale` device pixels per sketch pixel.
QImage render_sketch(const Sketch& sketch, double scale = 1.0);

}  // namespace orvanta::drawing
