#pragma once
// A study slider: caption above, horizontal slider on a grid of exact values,
// and the value label at its right.
#include <QString>

#include "orvanta/studies/content/slider_grid.h"
#include "orvanta/studies/content/study_colours.h"

class QLabel;
class QSlider;
class QWidget;

namespace orvanta {

struct StudySliderStyle {
  int font_pt;      // caption and value label, bold
  int value_chars;  // width of the value label
  int min_length;   // the slider's length; it stretches with the panel
};

struct StudySlider {
  QWidget* group = nullptr;
  QSlider* slider = nullptr;
  QLabel* value = nullptr;
  SliderGrid grid;

  double current() const;
  // Moves the knob without signalling a change.
  void set_position_silently(int position) const;
  // The value label follows the knob.
  void show_value() const;
};

// `name` names the slider and its value label ("<name>_value") for lookups.
StudySlider make_study_slider(const QString& caption, const QString& name, const SliderGrid& grid,
                              const StudySliderStyle& style, const StudyColours& colours);

}  // namespace orvanta
