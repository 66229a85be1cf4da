#include "orvanta/shell/palette.h"

namespace orvanta {

Palette dark_palette() {
  return {
      {"bg", "#0f172a"},       {"navy", "#08111f"},     {"blue", "#60a5fa"},
      {"light", "#111827"},    {"card", "#1e293b"},     {"line", "#334155"},
      {"muted", "#cbd5e1"},    {"text", "#f8fafc"},     {"subtext", "#dbeafe"},
      {"entry_bg", "#f8fafc"}, {"entry_fg", "#0f172a"}, {"output", "#0b1220"},
  };
}

Palette dashboard_palette() {
  Palette palette = dark_palette();
  palette.erase("entry_bg");
  palette.erase("entry_fg");
  return palette;
}

std::string palette_colour(const Palette& palette, const std::string& key) {
  if (auto it = palette.find(key); it != palette.end()) return it->second;
  if (auto it = palette.find("bg"); it != palette.end()) return it->second;
  return "#0f172a";
}

}  // namespace orvanta
