/*
 * Builds the input cards and field groups that several module windows share, as rows of label and
 * key; a row with choices becomes a drop-down instead of an entry.
 */
#include "orvanta/module_frame/module_frame_layout.h"

#include "orvanta/model/aircraft_classes.h"

namespace orvanta {

std::vector<std::string> aircraft_class_choices() {
  std::vector<std::string> names;
  // The drop-down lists the class table's names in table order, so it offers the same names that
  // the class lookup searches.
  for (const auto& row : get_class_corrections()) names.push_back(row.name);
  return names;
}

InputCard class_card() {
  return {"KLASA AVIONA / KOREKCIJA", {{"Klasa aviona", "aircraft_class", aircraft_class_choices()}}};
}

std::vector<FieldRow> planform_fields() {
  // S comes first but is never typed; the window recomputes it from b, ls and ln and keeps it
  // read-only.
  return {{"Površina krila S [m^2] (auto)", "S"},
          {"Raspon krila b [m]", "b"},
          {"Tetiva u korenu l_s [m]", "ls"},
          {"Tetiva na vrhu l_n [m]", "ln"},
          {"Karakteristični presek eta [-]", "eta"}};
}

std::vector<FieldRow> spar_fields() {
  return {{"Prednja ramenjača x1/c [-]", "x_front"}, {"Zadnja ramenjača x2/c [-]", "x_rear"}};
}

std::vector<FieldRow> material_fields() {
  return {{"Modul smicanja G [N/m^2]", "G"}, {"Gustina materijala rho_m [kg/m^3]", "rho_m"}};
}

std::vector<FieldRow> wall_thickness_fields() {
  return {{"Prednji zid t1 [m]", "t1"},
          {"Gornja oplata t2 [m]", "t2"},
          {"Zadnji zid t3 [m]", "t3"},
          {"Donja oplata t4 [m]", "t4"}};
}

InputCard aerodynamics_card() {
  return {"AERODINAMIKA",
          {{"Koeficijent uzgona C_z [-]", "cz"},
           {"Napadni ugao alpha [deg]", "alpha_deg"},
           {"Relativno odstojanje e [-]", "e_rel"}}};
}

// A card of its own holding only the air density.
InputCard flight_conditions_card() { return {"USLOVI LETA", {{"Gustina vazduha rho [kg/m^3]", "rho"}}}; }

}  // namespace orvanta
