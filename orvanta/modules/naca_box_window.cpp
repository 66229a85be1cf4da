#include "orvanta/modules/naca_box_window.h"

#include "orvanta/model/naca_box_model.h"
#include "orvanta/modules/naca_selection.h"
#include "orvanta/presentation/naca_box_graphics.h"
#include "orvanta/presentation/naca_box_pages.h"
#include "orvanta/presentation/naca_gamma.h"
#include "orvanta/presentation/speed_summary.h"

namespace orvanta {
namespace {

NacaBoxResults compute_from_inputs(const Inputs& inputs) { return compute_naca_box(inputs); }

const SectionFunctions<NacaBoxResults> naca_box_functions{
    compute_from_inputs, naca_box_results_page, naca_box_info_page,
    [](const NacaBoxResults& r) { return GraphicsPage{naca_box_graphics(r), corrected_speed_summary(r)}; },
    [](const NacaBoxResults& r, const Palette& colors) { return naca_gamma_content(r, naca_gamma_colours(colors)); }};

ModuleFrameLayout frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - Torziona kutija aeroprofilskog preseka";
  frame.subtitle = "Torziona kutija aeroprofilskog preseka - NACA gornja/donja oplata - prednji i zadnji zid";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.cards = naca_leading_cards();
  frame.cards.push_back({"POLOŽAJ RAMENJAČA TORZIONE KUTIJE", spar_fields()});
  frame.cards.push_back({"MATERIJAL / DEBLJINE ZIDOVA", join_fields(material_fields(), wall_thickness_fields())});
  frame.cards.push_back(aerodynamics_card());
  frame.cards.push_back(flight_conditions_card());
  return frame;
}

}  // namespace

VDivAirfoilBoxGUI::VDivAirfoilBoxGUI(QWidget* dashboard)
    : SectionWindow(ModelKind::NacaBox, dashboard, naca_box_functions) {
  open_with(frame_layout());
  connect_naca_family(*this);
}

void VDivAirfoilBoxGUI::update_naca_codes() { refresh_naca_codes(*this); }

}  // namespace orvanta
