#pragma once
// A graphics page drawn side by side (the planform on the left, the section
// and its values on the right) laid out again for a narrower window: the
// right-hand part below the left-hand one, the title over the narrower width
// on two lines where it is long. No label changes its size.
#include "orvanta/drawing_engine/sketch.h"

namespace orvanta {

// The width of the stacked layout: the planform's part of every page.
inline constexpr double stacked_width = 640;

// Shapes that begin at or right of `right_part_x` form the right-hand part;
// the title is the text centred over the whole width at the top.
drawing::Sketch stacked_sketch(const drawing::Sketch& wide, double right_part_x);

}  // namespace orvanta
