#include "orvanta/modules/torsion_box_window.h"

#include "orvanta/model/torsion_box_model.h"
#include "orvanta/modules/gamma_torsion_box.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/modules/torsion_box_graphics.h"
#include "orvanta/modules/torsion_box_pages.h"

namespace orvanta {

VDivGUI::VDivGUI(QWidget* dashboard) : ModuleWindow(ModelKind::TorsionBox, dashboard) { open_with(frame_layout()); }

ModuleFrameLayout VDivGUI::frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije krila";
  frame.subtitle =
      "Tankozidna Torziona kutija - karakteristični presek - korekcija po klasi aviona - PDF izveštaj";
  frame.cards = {
      class_card(),
      {"GEOMETRIJA KRILA",
       join_fields(planform_fields(), std::vector<InputFieldSpec>{{"Relativna debljina hbar [-]", "kh"}},
                   spar_fields())},
      {"MATERIJAL / DEBLJINE ZIDOVA", join_fields(material_fields(), wall_thickness_fields())},
      aerodynamics_card(),
      flight_conditions_card(),
  };
  frame.commands = module_commands(/*with_param_study=*/true);
  return frame;
}

TorsionBoxResults VDivGUI::compute_results() const { return compute_torsion_box(read_inputs()); }

Page VDivGUI::results_page() const { return torsion_box_results_page(compute_results()); }

Page VDivGUI::info_page() const { return torsion_box_info_page(); }

void VDivGUI::show_graphics() {
  run_reporting_errors([this] {
    const TorsionBoxResults results = compute_results();
    // Both are built before the page is replaced, so a failure keeps it.
    drawing::Sketch sketch = torsion_box_graphics(results);
    const Page lines = torsion_box_graphics_lines(results);
    show_drawing(std::move(sketch), lines);
  });
}

void VDivGUI::show_gamma_analysis() {
  run_reporting_errors([this] {
    open_gamma_window(static_cast<const WindowOwner&>(*this), torsion_box_gamma_content(compute_results()));
  });
}

}  // namespace orvanta
