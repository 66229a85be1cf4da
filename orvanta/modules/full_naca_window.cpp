#include "orvanta/modules/full_naca_window.h"

#include "orvanta/model/full_naca_model.h"
#include "orvanta/modules/naca_selection.h"
#include "orvanta/presentation/full_naca_graphics.h"
#include "orvanta/presentation/full_naca_pages.h"
#include "orvanta/presentation/naca_gamma.h"
#include "orvanta/presentation/speed_summary.h"

namespace orvanta {
namespace {

const SectionFunctions<FullNacaResults> full_naca_functions{
    compute_full_naca, full_naca_results_page, full_naca_info_page,
    [](const FullNacaResults& r) { return GraphicsPage{full_naca_graphics(r), corrected_speed_summary(r)}; },
    [](const FullNacaResults& r, const Palette& colors) { return naca_gamma_content(r, naca_gamma_colours(colors)); }};

ModuleFrameLayout frame_layout() {
  ModuleFrameLayout frame;
  frame.window_title = "Proračun brzine divergencije - aeroprofil NACA 4/5";
  frame.subtitle = "Puni aeroprofil NACA 4/5 - geometrija iz oznake profila - bez ručnog unosa debljina oplate";
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.study = StudyCommand::Absent;
  frame.cards = naca_leading_cards();
  frame.cards.push_back({"MATERIJAL / PUNI AEROPROFIL", material_fields()});
  frame.cards.push_back(aerodynamics_card());
  frame.cards.push_back(flight_conditions_card());
  return frame;
}

}  // namespace

VDivAirfoilGUI::VDivAirfoilGUI(QWidget* dashboard)
    : SectionWindow(ModelKind::FullNaca, dashboard, full_naca_functions) {
  open_with(frame_layout());
  connect_naca_family(*this);
}

void VDivAirfoilGUI::update_naca_codes() { refresh_naca_codes(*this); }

}  // namespace orvanta
