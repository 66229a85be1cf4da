#include "orvanta/modules/solid_rect_window.h"

#include "orvanta/model/solid_rect_model.h"
#include "orvanta/presentation/drawings/solid_rect_graphics.h"
#include "orvanta/presentation/gamma/solid_rect_gamma.h"
#include "orvanta/presentation/pages/solid_rect_pages.h"

namespace orvanta {
namespace {

const SectionFunctions<SolidRectResults> solid_rect_functions{compute_solid_rect, solid_rect_results_page,
                                                              solid_rect_info_page, solid_rect_graphics_page,
                                                              solid_rect_gamma_content};

ModuleFrameLayout solid_rect_frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - puni pravougaoni presek";
  frame.subtitle =
      "Puni pravougaoni presek - Saint-Venant torziona konstanta - karakteristični presek - korekcija po klasi "
      "aviona";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.cards = {
      class_card(),
      {"GEOMETRIJA KRILA",
       join_fields(planform_fields(), std::vector<FieldRow>{{"Relativna debljina hbar [-]", "kh"}})},
      {"MATERIJAL / PUNI PRESEK", material_fields()},
      aerodynamics_card(),
      flight_conditions_card(),
  };
  return frame;
}

}  // namespace

VDivSolidRectGUI::VDivSolidRectGUI(QWidget* dashboard)
    : SectionWindow(ModelKind::SolidRect, dashboard, solid_rect_functions, solid_rect_frame_layout()) {}

}  // namespace orvanta
