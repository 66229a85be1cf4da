#include "orvanta/modules/airfoil_gamma.h"

#include "common/numtext/numtext.h"
#include "orvanta/modules/solid_rect_gamma.h"

namespace orvanta {
namespace {

GammaBandLine on_bg(std::string text, const Palette& colors, const std::string& colour_key, double size, bool bold) {
  GammaBandLine line;
  line.text = std::move(text);
  line.colour = palette_colour(colors, colour_key);
  line.background = palette_colour(colors, "bg");
  line.size = size;
  line.bold = bold;
  return line;
}

}  // namespace

GammaWindowContent airfoil_gamma_content(const CommonResults& r, const Palette& colors) {
  GammaBand header;
  header.background = palette_colour(colors, "bg");
  header.line_gap = 0;
  header.lines = {
      on_bg("Graf V_D(gamma) - aeroprofil", colors, "text", 11, true),
      // The second line keeps the toolkit's default font.
      on_bg("NACA " + r.inputs.text("naca_code") + " | gamma=" + numtext::fixed(r.gamma, 3) +
                " | V_D,korr=" + numtext::fixed(r.V_div_corr, 3) + " m/s",
            colors, "subtext", 9, false),
  };
  GammaWindowContent content;
  content.window_title = "Graf analize uticaja gamma - aeroprofil";
  content.header = header;
  content.plot = class_gamma_plot(r);
  return content;
}

}  // namespace orvanta
