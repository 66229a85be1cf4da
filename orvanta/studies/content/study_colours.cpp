#include "orvanta/studies/content/study_colours.h"

namespace orvanta {

StudyColours study_colours(const Palette& p) {
  return {
      palette_colour_or(p, "bg", colours::bg),
      palette_colour_or(p, "card", colours::card),
      palette_colour_or(p, "output", colours::output),
      palette_colour_or(p, "text", colours::text),
      palette_colour_or(p, "subtext", colours::muted),
      palette_colour_or(p, "blue", colours::blue),
      palette_colour_or(p, "line", colours::line),
      colours::light_red,
      "#86efac",
  };
}

}  // namespace orvanta
