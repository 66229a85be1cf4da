#pragma once
// Mouse-wheel scrolling of the dark text areas (output areas, theory window),
// in whole units of a tenth of the visible height.
namespace orvanta {

// One unit is a tenth of the visible height.
constexpr int wheel_scroll_step(int visible_height) { return visible_height / 10; }

// Collects wheel deltas: one notch of a common wheel (+-120) is one unit;
// smaller deltas of touch pads and high-resolution wheels add up until they
// make a unit instead of being dropped. Positive units scroll down.
class WheelAccumulator {
 public:
  int add(int delta) {
    pending_ += delta;
    const int units = -pending_ / 120;  // toward zero: what is left stays pending
    pending_ += units * 120;
    return units;
  }

 private:
  int pending_ = 0;
};

}  // namespace orvanta
