#include "orvanta/studies/study_colours.h"

namespace orvanta {
namespace {

std::string colour_or(const Palette& palette, const char* key, const char* fallback) {
  const auto it = palette.find(key);
  return it == palette.end() ? fallback : it->second;
}

}  // namespace

StudyColours study_colours(const Palette& p) {
  return {
      colour_or(p, "bg", "#0f172a"),     colour_or(p, "card", "#1e293b"), colour_or(p, "output", "#0b1220"),
      colour_or(p, "text", "#f8fafc"),   colour_or(p, "subtext", "#cbd5e1"), colour_or(p, "blue", "#60a5fa"),
      colour_or(p, "line", "#334155"),   "#f87171",                        "#86efac",
  };
}

}  // namespace orvanta
