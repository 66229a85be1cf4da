#include "orvanta/modules/airfoil_box_window.h"

#include "orvanta/model/naca_box_model.h"
#include "orvanta/modules/airfoil_box_graphics.h"
#include "orvanta/modules/airfoil_box_pages.h"
#include "orvanta/modules/airfoil_gamma.h"
#include "orvanta/modules/solid_rect_graphics.h"

namespace orvanta {

VDivAirfoilBoxGUI::VDivAirfoilBoxGUI(QWidget* dashboard) : VDivAirfoilGUI(ModelKind::NacaBox, dashboard) {
  open_with(frame_spec());
  connect_family_selection();
}

ModuleFrameSpec VDivAirfoilBoxGUI::frame_spec() {
  ModuleFrameSpec spec;
  spec.window_title = "Proračun brzine divergencije - Torziona kutija aeroprofilskog preseka";
  spec.subtitle = "Torziona kutija aeroprofilskog preseka - NACA gornja/donja oplata - prednji i zadnji zid";
  spec.panel_titles = PanelTitleAlign::Centre;
  spec.cards = leading_cards();
  spec.cards.push_back({"POLOŽAJ RAMENJAČA TORZIONE KUTIJE",
                        {{"Prednja ramenjača x1/c [-]", "x_front"}, {"Zadnja ramenjača x2/c [-]", "x_rear"}}});
  spec.cards.push_back({"MATERIJAL / DEBLJINE ZIDOVA",
                        {{"Modul smicanja G [N/m^2]", "G"},
                         {"Gustina materijala rho_m [kg/m^3]", "rho_m"},
                         {"Prednji zid t1 [m]", "t1"},
                         {"Gornja oplata t2 [m]", "t2"},
                         {"Zadnji zid t3 [m]", "t3"},
                         {"Donja oplata t4 [m]", "t4"}}});
  spec.cards.push_back({"AERODINAMIKA",
                        {{"Koeficijent uzgona C_z [-]", "cz"},
                         {"Napadni ugao alpha [deg]", "alpha_deg"},
                         {"Relativno odstojanje e [-]", "e_rel"}}});
  spec.cards.push_back({"USLOVI LETA", {{"Gustina vazduha rho [kg/m^3]", "rho"}}});
  // Report, test engine and parametric study come with their features.
  spec.commands = {
      {"🧮 Izračunaj", [this] { calculate(); }},
      {"📐 Grafika", [this] { show_graphics(); }},
      {"ℹ️ INFO", [this] { show_info(); }},
      {"📈 Graf gamma", [this] { show_gamma_analysis(); }},
      {"🧹 Obriši", [this] { clear_output(); }},
      {"📄 Izveštaj", {}},
      {"📄 Report prikaza", {}},
      {"📚 TEST", {}},
      {"📊 Param Study", {}},
      {"❌ Izlaz", [this] { close(); }},
  };
  return spec;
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
