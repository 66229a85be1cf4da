#include "orvanta/modules/torsion_box_window.h"

#include "orvanta/model/torsion_box_model.h"
#include "orvanta/presentation/drawings/torsion_box_graphics.h"
#include "orvanta/presentation/gamma/torsion_box_gamma.h"
#include "orvanta/presentation/pages/torsion_box_pages.h"

namespace orvanta {
namespace {

const SectionFunctions<TorsionBoxResults> torsion_box_functions{compute_torsion_box, torsion_box_results_page,
                                                                torsion_box_info_page, torsion_box_graphics_page,
                                                                torsion_box_gamma_content};

ModuleFrameLayout torsion_box_frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije krila";
  frame.subtitle = "Tankozidna Torziona kutija - karakteristični presek - korekcija po klasi aviona - PDF izveštaj";
  frame.cards = {
      class_card(),
      {"GEOMETRIJA KRILA",
       join_fields(planform_fields(), std::vector<FieldRow>{{"Relativna debljina hbar [-]", "kh"}}, spar_fields())},
      {"MATERIJAL / DEBLJINE ZIDOVA", join_fields(material_fields(), wall_thickness_fields())},
      aerodynamics_card(),
      flight_conditions_card(),
  };
  return frame;
}

}  // namespace

VDivGUI::VDivGUI(QWidget* dashboard)
    : SectionWindow(ModelKind::TorsionBox, dashboard, torsion_box_functions, torsion_box_frame_layout()) {}

}  // namespace orvanta
