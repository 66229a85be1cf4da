#include "orvanta/presentation/gamma/torsion_box_gamma.h"

#include "common/numtext/numtext.h"

namespace orvanta {

namespace {

using numtext::fixed;

// The module windows' label style: dark background, light text.
GammaBandLine themed_label(std::string text, double size = 8.0, bool bold = false) {
  GammaBandLine line;
  line.text = std::move(text);
  line.size = size;
  line.bold = bold;
  return line;
}

// A band as dark as its labels, so their background is no strip on a light frame.
GammaBand themed_band() {
  GammaBand band;
  band.background = colours::bg;
  return band;
}

GammaBand header(const TorsionBoxResults& r) {
  GammaBand band = themed_band();
  band.lines = {
      themed_label("Graf V_D(gamma) - uticaj korekcije efektivne torzione dužine", 11, true),
      themed_label("Klasa aviona: " + r.aircraft_class + "   |   gamma klase = " + fixed(r.gamma, 3) +
                   "   |   V_D bez korekcije = " + fixed(r.V_div, 3) +
                   " m/s   |   V_D sa korekcijom = " + fixed(r.V_div_corr, 3) + " m/s"),
  };
  return band;
}

GammaBand footer(const TorsionBoxResults& r) {
  GammaBand band = themed_band();
  band.padding = 0;
  band.lines = {themed_label("L_t,ref = b/2 = " + fixed(r.Lt_ref, 3) +
                             " m   |   L_t,eff = gamma * b/2 = " + fixed(r.Lt_eff, 3) +
                             " m   |   Cthetatheta,korr = " + fixed(r.C_theta_theta_corr, 2) + " N * m/rad")};
  return band;
}

GammaPlot plot(const TorsionBoxResults& r) {
  GammaPlot p;
  p.gamma = gamma_samples();
  p.speed = gamma_speeds(r.V_div, p.gamma);
  p.curve_label = "V_D(gamma) = V_D,bez / sqrtgamma";
  p.markers = {
      {1.0, r.V_div, 70.0, "Bez korekcije (gamma = 1.0)"},
      {r.gamma, r.V_div_corr, 80.0, "Izabrana klasa"},
  };
  p.annotations = {
      {1.0, r.V_div, "Bez korekcije\ngamma = 1.00\nV_D = " + fixed(r.V_div, 2) + " m/s", -85.0, -50.0},
      {r.gamma, r.V_div_corr,
       "Klasa: " + r.aircraft_class + "\ngamma = " + fixed(r.gamma, 2) + "\nV_D = " + fixed(r.V_div_corr, 2) + " m/s",
       20.0, 20.0},
  };
  p.y_label = "Brzina divergencije V_D [m/s]";
  p.title = "Promena brzine divergencije u funkciji faktora gamma";
  return p;
}

}  // namespace

GammaWindowContent torsion_box_gamma_content(const TorsionBoxResults& r, const GammaThemeColours&) {
  GammaWindowContent content;
  content.window_title = "Graf analize uticaja gamma na brzinu divergencije";
  content.header = header(r);
  content.plot = plot(r);
  content.footer = footer(r);
  return content;
}

}  // namespace orvanta
