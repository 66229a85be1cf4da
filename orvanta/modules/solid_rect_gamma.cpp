#include "orvanta/modules/solid_rect_gamma.h"

#include "common/numtext/numtext.h"

namespace orvanta {

GammaPlot class_gamma_plot(const CommonResults& r) {
  GammaPlot p;
  p.gamma = gamma_samples();
  p.speed = gamma_speeds(r.V_div, p.gamma);
  p.curve_label = "V_D(gamma)=V_D/sqrtgamma";
  p.markers = {{r.gamma, r.V_div_corr, 80.0, "Izabrana klasa"}};
  p.y_label = "V_D [m/s]";
  p.title = "Uticaj faktora gamma na brzinu divergencije";
  return p;
}

GammaWindowContent solid_rect_gamma_content(const SolidRectResults& r) {
  // This window registers no label style of its own: the header keeps the
  // toolkit's default look, dark text on the theme's frame colour.
  GammaBand header;
  header.line_gap = 0;
  GammaBandLine heading;
  heading.text = "Graf V_D(gamma) - puni pravougaoni presek";
  heading.colour = "#000000";
  heading.background = header.background;
  heading.size = 11;
  heading.bold = true;
  GammaBandLine summary = heading;
  summary.text = "Klasa: " + r.inputs.text("aircraft_class") + " | gamma=" + numtext::fixed(r.gamma, 3) +
                 " | V_D,korr=" + numtext::fixed(r.V_div_corr, 3) + " m/s";
  summary.size = 9;
  summary.bold = false;
  header.lines = {heading, summary};

  GammaWindowContent content;
  content.window_title = "Graf analize uticaja gamma - puni pravougaoni presek";
  content.header = header;
  content.plot = class_gamma_plot(r);
  return content;
}

}  // namespace orvanta
