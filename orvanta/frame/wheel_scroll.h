#pragma once
// Mouse-wheel scrolling of an output area, in whole units.
namespace orvanta {

// A wheel delta scrolls -delta/120 units, truncated toward zero: one notch of
// a common wheel (+-120) is one unit, less than a notch scrolls nothing.
constexpr int wheel_scroll_units(int delta) { return -delta / 120; }

// One unit is a tenth of the visible height.
constexpr int wheel_scroll_step(int visible_height) { return visible_height / 10; }

}  // namespace orvanta
