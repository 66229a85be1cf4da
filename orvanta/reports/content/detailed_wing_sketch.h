#pragma once
// The white 1400 x 900 planform drawing of the torsion-box detailed report:
// the wing seen from above with its dimension lines, labels and value box.
#include <functional>
#include <string>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/model/section_results.h"

namespace orvanta {

inline constexpr double detailed_wing_sketch_width = 1400;
inline constexpr double detailed_wing_sketch_height = 900;

struct TextExtent {
  double width = 0;
  double height = 0;
};

// The size a text takes when painted in a font (the painter measures it).
using TextMeasure = std::function<TextExtent(const std::string& text, const drawing::Font& font)>;

// The wing is scaled so that it and every annotation stay on the canvas and
// left of the value box; a label that would lie across a line, the wing's
// outline or another label moves the least distance that clears it.
drawing::Sketch detailed_wing_sketch(const TorsionBoxResults& r, const std::string& family, const TextMeasure& measure);

}  // namespace orvanta
