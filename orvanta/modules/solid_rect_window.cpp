#include "orvanta/modules/solid_rect_window.h"

#include "orvanta/model/solid_rect_model.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/modules/solid_rect_gamma.h"
#include "orvanta/modules/solid_rect_graphics.h"
#include "orvanta/modules/solid_rect_pages.h"

namespace orvanta {

VDivSolidRectGUI::VDivSolidRectGUI(QWidget* dashboard) : ModuleWindow(ModelKind::SolidRect, dashboard) {
  open_with(frame_layout());
}

ModuleFrameLayout VDivSolidRectGUI::frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - puni pravougaoni presek";
  frame.subtitle =
      "Puni pravougaoni presek - Saint-Venant torziona konstanta - karakteristični presek - korekcija po klasi "
      "aviona";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.cards = {
      class_card(),
      {"GEOMETRIJA KRILA",
       join_fields(planform_fields(), std::vector<InputFieldSpec>{{"Relativna debljina hbar [-]", "kh"}})},
      {"MATERIJAL / PUNI PRESEK", material_fields()},
      aerodynamics_card(),
      flight_conditions_card(),
  };
  frame.commands = module_commands(/*with_param_study=*/true);
  return frame;
}

SolidRectResults VDivSolidRectGUI::compute_results() const { return compute_solid_rect(read_inputs()); }

Page VDivSolidRectGUI::results_page() const { return solid_rect_results_page(compute_results()); }

Page VDivSolidRectGUI::info_page() const { return solid_rect_info_page(); }

void VDivSolidRectGUI::show_graphics() {
  run_reporting_errors([this] {
    const SolidRectResults results = compute_results();
    show_drawing(solid_rect_graphics(results), corrected_speed_summary(results));
  });
}

void VDivSolidRectGUI::show_gamma_analysis() {
  run_reporting_errors([this] {
    open_gamma_window(static_cast<const WindowOwner&>(*this), solid_rect_gamma_content(compute_results()));
  });
}

}  // namespace orvanta
