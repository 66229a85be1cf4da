#include "orvanta/modules/airfoil_window.h"

#include <QComboBox>

#include "orvanta/model/full_naca_model.h"
#include "orvanta/modules/airfoil_gamma.h"
#include "orvanta/modules/airfoil_graphics.h"
#include "orvanta/modules/airfoil_pages.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/modules/naca_code_map.h"
#include "orvanta/modules/solid_rect_graphics.h"

namespace orvanta {

VDivAirfoilGUI::VDivAirfoilGUI(QWidget* dashboard) : VDivAirfoilGUI(ModelKind::FullNaca, dashboard) {
  open_with(frame_layout());
  connect_family_selection();
}

VDivAirfoilGUI::VDivAirfoilGUI(ModelKind kind, QWidget* dashboard) : ModuleWindow(kind, dashboard) {}

std::vector<InputCardSpec> VDivAirfoilGUI::leading_cards() {
  std::vector<std::string> families;
  for (const auto& [family, codes] : naca_code_map()) families.push_back(family);
  return {
      class_card(),
      {"GEOMETRIJA KRILA", planform_fields()},
      {"NACA AEROPROFIL",
       {{"Porodica profila", "naca_family", families}, {"NACA oznaka", "naca_code", naca_codes_of("NACA 4")}}},
  };
}

ModuleFrameLayout VDivAirfoilGUI::frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - aeroprofil NACA 4/5";
  frame.subtitle = "Puni aeroprofil NACA 4/5 - geometrija iz oznake profila - bez ručnog unosa debljina oplate";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.cards = leading_cards();
  frame.cards.push_back({"MATERIJAL / PUNI AEROPROFIL", material_fields()});
  frame.cards.push_back(aerodynamics_card());
  frame.cards.push_back(flight_conditions_card());
  frame.commands = module_commands(/*with_param_study=*/false);
  return frame;
}

void VDivAirfoilGUI::connect_family_selection() {
  if (QComboBox* family = selection("naca_family")) {
    QObject::connect(family, &QComboBox::activated, this, [this] { update_naca_codes(); });
  }
}

void VDivAirfoilGUI::update_naca_codes() {
  const std::vector<std::string> codes = naca_codes_of(field_text("naca_family"));
  set_selection_choices("naca_code", codes, codes.front());
}

FullNacaResults VDivAirfoilGUI::compute_results() const { return compute_full_naca(read_inputs()); }

Page VDivAirfoilGUI::results_page() const { return airfoil_results_page(compute_results()); }

Page VDivAirfoilGUI::info_page() const { return airfoil_info_page(); }

void VDivAirfoilGUI::show_graphics() {
  run_reporting_errors([this] {
    const FullNacaResults results = compute_results();
    show_drawing(airfoil_graphics(results), corrected_speed_summary(results));
  });
}

GammaWindowContent VDivAirfoilGUI::gamma_content() const {
  return airfoil_gamma_content(compute_results(), *colors());
}

void VDivAirfoilGUI::show_gamma_analysis() {
  run_reporting_errors(
      [this] { open_gamma_window(static_cast<const WindowOwner&>(*this), gamma_content()); });
}

}  // namespace orvanta
