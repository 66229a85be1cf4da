#include "orvanta/modules/naca_selection.h"

#include <QComboBox>

#include "orvanta/frame/module_window.h"
#include "orvanta/presentation/naca_code_map.h"

namespace orvanta {

std::vector<InputCard> naca_leading_cards() {
  std::vector<std::string> families;
  for (const auto& [family, codes] : naca_code_map()) families.push_back(family);
  return {
      class_card(),
      {"GEOMETRIJA KRILA", planform_fields()},
      {"NACA AEROPROFIL",
       {{"Porodica profila", "naca_family", families}, {"NACA oznaka", "naca_code", naca_codes_of("NACA 4")}}},
  };
}

void refresh_naca_codes(ModuleWindow& window) {
  const std::vector<std::string> codes = naca_codes_of(window.field_text("naca_family"));
  window.set_selection_choices("naca_code", codes, codes.front());
}

void connect_naca_family(ModuleWindow& window) {
  if (QComboBox* family = window.selection("naca_family")) {
    QObject::connect(family, &QComboBox::activated, &window, [&window] { window.update_naca_codes(); });
  }
}

NacaGammaColours naca_gamma_colours(const Palette& colors) {
  return {palette_colour(colors, "bg"), palette_colour(colors, "text"), palette_colour(colors, "subtext")};
}

}  // namespace orvanta
