#pragma once
// A module's graphics page: the drawing, the same drawing stacked for a
// narrower window, and the result lines printed under it.
#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/presentation/pages/page.h"

namespace orvanta {

struct GraphicsPage {
  drawing::Sketch sketch;
  Page lines;
  drawing::Sketch narrow;  // see stacked_sketch
};

}  // namespace orvanta
