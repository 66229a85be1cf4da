#include "tools/method_comparison/torsion_box_texts.h"

#include <numbers>

#include "common/numtext/numtext.h"

namespace comparison {

orvanta::FieldTexts torsion_box_texts(const quellis::WingParameters& wing, const std::string& eta_text,
                                      const std::string& aircraft_class) {
  const auto text = [](double value) { return numtext::plain(value); };
  const double alpha_rad = wing.alpha_deg * std::numbers::pi / 180.0;
  orvanta::FieldTexts typed{
      {"cz", text(wing.ag * alpha_rad)},
      {"alpha_deg", text(wing.alpha_deg)},
      {"b", text(2.0 * wing.L)},
      {"ls", text(wing.Cr)},
      {"ln", text(wing.Ct)},
      {"kh", text(wing.h_rel)},
      {"x_front", text(wing.x_front)},
      {"x_rear", text(wing.x_rear)},
      {"G", text(wing.G())},
      {"rho", text(wing.rho)},
      {"eta", eta_text},
      {"e_rel", text(wing.e)},
      {"aircraft_class", aircraft_class},
  };
  for (const char* wall : {"t1", "t2", "t3", "t4"}) typed[wall] = text(wing.t);
  return orvanta::field_texts(orvanta::ModelKind::TorsionBox, typed);
}

}  // namespace comparison
