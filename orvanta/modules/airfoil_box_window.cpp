#include "orvanta/modules/airfoil_box_window.h"

#include "orvanta/model/naca_box_model.h"
#include "orvanta/modules/airfoil_box_graphics.h"
#include "orvanta/modules/airfoil_box_pages.h"
#include "orvanta/modules/airfoil_gamma.h"
#include "orvanta/modules/solid_rect_graphics.h"

namespace orvanta {

VDivAirfoilBoxGUI::VDivAirfoilBoxGUI(QWidget* dashboard) : VDivAirfoilGUI(ModelKind::NacaBox, dashboard) {
  open_with(frame_layout());
  connect_family_selection();
}

ModuleFrameLayout VDivAirfoilBoxGUI::frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - Torziona kutija aeroprofilskog preseka";
  frame.subtitle = "Torziona kutija aeroprofilskog preseka - NACA gornja/donja oplata - prednji i zadnji zid";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.cards = leading_cards();
  frame.cards.push_back({"POLOŽAJ RAMENJAČA TORZIONE KUTIJE", spar_fields()});
  frame.cards.push_back({"MATERIJAL / DEBLJINE ZIDOVA", join_fields(material_fields(), wall_thickness_fields())});
  frame.cards.push_back(aerodynamics_card());
  frame.cards.push_back(flight_conditions_card());
  frame.commands = module_commands(/*with_param_study=*/true);
  return frame;
}

NacaBoxResults VDivAirfoilBoxGUI::compute_results() const { return compute_naca_box(read_inputs()); }

Page VDivAirfoilBoxGUI::results_page() const { return airfoil_box_results_page(compute_results()); }

Page VDivAirfoilBoxGUI::info_page() const { return airfoil_box_info_page(); }

void VDivAirfoilBoxGUI::show_graphics() {
  run_reporting_errors([this] {
    const NacaBoxResults results = compute_results();
    show_drawing(airfoil_box_graphics(results), corrected_speed_summary(results));
  });
}

GammaWindowContent VDivAirfoilBoxGUI::gamma_content() const {
  return airfoil_gamma_content(compute_results(), *colors());
}

}  // namespace orvanta
