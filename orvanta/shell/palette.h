#pragma once
// The dark palette every Orvanta window is coloured with: colour key ->
// "#rrggbb". A map, so an owner's palette can overlay the defaults key by key.
#include <map>
#include <string>

namespace orvanta {

using Palette = std::map<std::string, std::string>;

// All twelve keys: bg, navy, blue, light, card, line, muted, text, subtext,
// entry_bg, entry_fg, output. Module windows hold this palette.
Palette dark_palette();

// The ten keys of the dashboard, the material database and the theory window
// (the dark palette without entry_bg and entry_fg).
Palette dashboard_palette();

// The colour of `key`; if the palette lacks it, that of "bg"; if that is
// missing too, "#0f172a".
std::string palette_colour(const Palette& palette, const std::string& key);

}  // namespace orvanta
