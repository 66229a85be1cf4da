#pragma once
// The colours of the study windows, taken from the owner's palette.
#include <string>

#include "orvanta/presentation/palette.h"

namespace orvanta {

struct StudyColours {
  std::string background;
  std::string panel;
  std::string card;
  std::string text;
  std::string secondary;
  std::string accent;
  std::string border;
  std::string red;
  std::string green;
};

// bg, card, output, text, subtext, blue and line of the palette, each with its
// own fallback where the palette lacks the key; red and green are fixed.
StudyColours study_colours(const Palette& palette);

}  // namespace orvanta
