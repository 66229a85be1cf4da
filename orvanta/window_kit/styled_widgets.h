#pragma once
// Widgets in the dark look of the dashboard and its reference windows:
// palette-coloured labels with a wrap length, cards with a 1-pixel border,
// header bands and the buttons of the flat light theme.
#include <string>

#include <QFont>
#include <QMargins>
#include <QString>

#include "orvanta/presentation/palette.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace orvanta::styled {

QString colour(const Palette& palette, const std::string& key);

// `family` at `size` points.
QFont font(double size, bool bold = false, const QString& family = "Segoe UI");

// A plain-text label in "Segoe UI" at `size` points on a transparent background.
QLabel* label(const QString& text, const QString& colour, double size, bool bold, QWidget* parent);

// A plain-text label in `font` with `padding` around its text, named
// `object_name` for its window's style sheet.
QLabel* object_label(const QString& text, const QFont& font, const char* object_name, const QMargins& padding = {});

// Wraps the text at `pixels` like a label's wrap length, or at the width the
// label is given where that is less (a narrow window), so no line is cut. The
// label takes the width of its layout cell: add it without an alignment.
void set_wrap_length(QLabel* label, int pixels);

// A frame filled with `fill` and framed by a 1-pixel `border` (empty: none).
QFrame* panel(const QString& fill, const QString& border, QWidget* parent);

void fill_background(QWidget* widget, const QString& colour);

// A button of the flat light theme: bold "Segoe UI" at `size` points with
// `pad_x` x `pad_y` px inner spacing. The defaults are the dashboard's button
// style, which the about dialog shares.
struct ButtonLook {
  double size = 11;
  int pad_x = 12;
  int pad_y = 10;
};
QPushButton* flat_button(const QString& text, const ButtonLook& look, QWidget* parent);

// The navy band across the top of a window: a white title in "Segoe UI" 20
// bold over a subtitle in `subtext`.
struct HeaderBand {
  QString title;
  QString subtitle;
  double subtitle_size = 10;
  int left = 24;             // both texts from the band's left edge
  int title_top = 18;        // above the title
  int subtitle_bottom = 16;  // below the subtitle
};
QFrame* header_band(const Palette& palette, const HeaderBand& band, QWidget* parent);

}  // namespace orvanta::styled
