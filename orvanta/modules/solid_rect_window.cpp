#include "orvanta/modules/solid_rect_window.h"

#include "orvanta/model/solid_rect_model.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/modules/solid_rect_gamma.h"
#include "orvanta/modules/solid_rect_graphics.h"
#include "orvanta/modules/solid_rect_pages.h"

namespace orvanta {

VDivSolidRectGUI::VDivSolidRectGUI(QWidget* dashboard) : ModuleWindow(ModelKind::SolidRect, dashboard) {
  open_with(frame_spec());
}

ModuleFrameSpec VDivSolidRectGUI::frame_spec() {
  ModuleFrameSpec spec;
  spec.window_title = "Proračun brzine divergencije - puni pravougaoni presek";
  spec.subtitle =
      "Puni pravougaoni presek - Saint-Venant torziona konstanta - karakteristični presek - korekcija po klasi "
      "aviona";
  spec.panel_titles = PanelTitleAlign::Centre;
  spec.cards = {
      {"KLASA AVIONA / KOREKCIJA", {{"Klasa aviona", "aircraft_class", aircraft_class_choices()}}},
      {"GEOMETRIJA KRILA",
       {{"Površina krila S [m^2] (auto)", "S"},
        {"Raspon krila b [m]", "b"},
        {"Tetiva u korenu l_s [m]", "ls"},
        {"Tetiva na vrhu l_n [m]", "ln"},
        {"Karakteristični presek eta [-]", "eta"},
        {"Relativna debljina hbar [-]", "kh"}}},
      {"MATERIJAL / PUNI PRESEK",
       {{"Modul smicanja G [N/m^2]", "G"}, {"Gustina materijala rho_m [kg/m^3]", "rho_m"}}},
      {"AERODINAMIKA",
       {{"Koeficijent uzgona C_z [-]", "cz"},
        {"Napadni ugao alpha [deg]", "alpha_deg"},
        {"Relativno odstojanje e [-]", "e_rel"}}},
      {"USLOVI LETA", {{"Gustina vazduha rho [kg/m^3]", "rho"}}},
  };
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
