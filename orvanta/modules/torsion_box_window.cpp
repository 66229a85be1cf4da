#include "orvanta/modules/torsion_box_window.h"

#include "orvanta/model/torsion_box_model.h"
#include "orvanta/modules/gamma_torsion_box.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/modules/torsion_box_graphics.h"
#include "orvanta/modules/torsion_box_pages.h"

namespace orvanta {

VDivGUI::VDivGUI(QWidget* dashboard) : ModuleWindow(ModelKind::TorsionBox, dashboard) { open_with(frame_spec()); }

ModuleFrameSpec VDivGUI::frame_spec() {
  ModuleFrameSpec spec;
  spec.window_title = "Proračun brzine divergencije krila";
  spec.subtitle =
      "Tankozidna Torziona kutija - karakteristični presek - korekcija po klasi aviona - PDF izveštaj";
  spec.cards = {
      {"KLASA AVIONA / KOREKCIJA", {{"Klasa aviona", "aircraft_class", aircraft_class_choices()}}},
      {"GEOMETRIJA KRILA",
       {{"Površina krila S [m^2] (auto)", "S"},
        {"Raspon krila b [m]", "b"},
        {"Tetiva u korenu l_s [m]", "ls"},
        {"Tetiva na vrhu l_n [m]", "ln"},
        {"Karakteristični presek eta [-]", "eta"},
        {"Relativna debljina hbar [-]", "kh"},
        {"Prednja ramenjača x1/c [-]", "x_front"},
        {"Zadnja ramenjača x2/c [-]", "x_rear"}}},
      {"MATERIJAL / DEBLJINE ZIDOVA",
       {{"Modul smicanja G [N/m^2]", "G"},
        {"Gustina materijala rho_m [kg/m^3]", "rho_m"},
        {"Prednji zid t1 [m]", "t1"},
        {"Gornja oplata t2 [m]", "t2"},
        {"Zadnji zid t3 [m]", "t3"},
        {"Donja oplata t4 [m]", "t4"}}},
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
