/*
 * Builds one engine configuration per model kind: title, subtitle, labelled fields in display
 * order, keys to transfer, defaults for keys a case lacks, and a module note. label_of maps a key
 * to its label and shown_fields pairs each label with its key. TEST_ENGINE_CONFIG is filled once
 * from the four builders, and _test_engine_config looks a kind up in it.
 */
#include "orvanta/test_engine/stored_cases/case_engine_config.h"

#include <initializer_list>

namespace orvanta {
namespace {

// The label of a shown key; a key without one shows as itself.
std::string label_of(std::string_view key, ModelKind kind) {
  // The transparent std::less<> lets find take the string_view key without first building a
  // std::string.
  static const std::map<std::string, std::string, std::less<>> labels = {
      {"S", "Površina krila S [m^2] (auto)"},
      {"b", "Raspon krila b [m]"},
      {"ls", "Tetiva u korenu l_s [m]"},
      {"ln", "Tetiva na vrhu l_n [m]"},
      {"eta", "Karakteristični presek eta [-]"},
      {"naca_family", "NACA porodica"},
      {"naca_code", "NACA oznaka"},
      {"x_front", "Prednja ramenjača x1/c [-]"},
      {"x_rear", "Zadnja ramenjača x2/c [-]"},
      {"G", "Modul smicanja G [N/m^2]"},
      {"rho_m", "Gustina materijala rho_m [kg/m^3]"},
      {"t1", "Debljina prednjeg zida t1 [m]"},
      {"t2", "Debljina gornje oplate t2 [m]"},
      {"t3", "Debljina zadnjeg zida t3 [m]"},
      {"t4", "Debljina donje oplate t4 [m]"},
      {"cz", "Koeficijent uzgona C_z [-]"},
      {"alpha_deg", "Napadni ugao alpha [deg]"},
      {"e_rel", "Relativno odstojanje e = |x_SC - x_AC| [-]"},
      {"rho", "Gustina vazduha rho [kg/m^3]"},
      {"Vdiv_expected", "Očekivana Vdiv [m/s]"},
  };
  // The kh label depends on the model: the solid rectangle reads it as its own relative thickness,
  // the other models as the airfoil's. It is handled before the table, which has no kh entry.
  if (key == "kh") {
    return kind == ModelKind::SolidRect ? "Relativna debljina hbar [-]" : "Relativna debljina aeroprofila hbar [-]";
  }
  const auto it = labels.find(key);
  // A key without a label shows as itself, so a "t5" field would be labelled "t5".
  return it == labels.end() ? std::string(key) : it->second;
}

std::vector<ShownField> shown_fields(ModelKind kind, std::initializer_list<const char*> keys) {
  std::vector<ShownField> fields;
  // Each label is computed with the model's kind, which is what makes kh differ between models.
  for (const char* key : keys) fields.push_back({label_of(key, kind), key});
  return fields;
}

// Shows 19 fields and transfers 18: Vdiv_expected is displayed but never written. Cases that lack
// spar positions get 0.15 and 0.65.
CaseEngineConfig torsion_box_config() {
  return {
      ModelKind::TorsionBox,
      "TEST Primeri - Tankozidna Torziona kutija",
      "Centralni Test Engine: prenos test podataka za osnovni modul torzione kutije.",
      shown_fields(ModelKind::TorsionBox, {"S", "b", "ls", "ln", "eta", "kh", "x_front", "x_rear", "G", "rho_m", "t1",
                                           "t2", "t3", "t4", "cz", "alpha_deg", "e_rel", "rho", "Vdiv_expected"}),
      {"S", "b", "ls", "ln", "eta", "kh", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz", "alpha_deg",
       "e_rel", "rho"},
      {{"x_front", 0.15}, {"x_rear", 0.65}},
      "Modul koristi pravougaonu tankozidnu zatvorenu torzionu kutiju između ramenjača."};
}

// Leaves out the spars and wall thicknesses. Its defaults are empty, so a key a case lacks becomes
// empty text.
CaseEngineConfig solid_rect_config() {
  return {ModelKind::SolidRect,
          "TEST Primeri - Puni pravougaoni presek",
          "Centralni Test Engine: isti prozor, ali prenosi samo polja koja koristi puni pravougaoni presek.",
          shown_fields(ModelKind::SolidRect, {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg",
                                              "e_rel", "rho", "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
          {},
          "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik."};
}

// naca_family and naca_code are shown but are not transfer keys: _test_engine_apply_case sets them
// through the selectors, with NACA 4 / 0012 as defaults. kh is neither shown nor transferred.
CaseEngineConfig full_naca_config() {
  return {ModelKind::FullNaca,
          "TEST Primeri - Puni NACA aeroprofil",
          "Centralni Test Engine: geometrija punog preseka računa se iz NACA oznake i lokalne tetive.",
          shown_fields(ModelKind::FullNaca, {"S", "b", "ls", "ln", "eta", "naca_family", "naca_code", "G", "rho_m",
                                             "cz", "alpha_deg", "e_rel", "rho", "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
          {{"naca_family", "NACA 4"}, {"naca_code", "0012"}},
          "Debljine zidova i relativna debljina hbar se ne prenose; NACA oznaka definiše oblik i debljinu punog "
          "aeroprofila."};
}

// Like the torsion box, except the NACA selection replaces kh. Its defaults add NACA 5 / 23015 to
// the spar positions.
CaseEngineConfig naca_box_config() {
  return {
      ModelKind::NacaBox,
      "TEST Primeri - Torziona kutija u NACA aeroprofilu",
      "Centralni Test Engine: NACA kontura između ramenjača uz iste debljine zidova kao kod torzione kutije.",
      shown_fields(ModelKind::NacaBox,
                   {"S",  "b",  "ls", "ln", "eta", "naca_family", "naca_code", "x_front", "x_rear",       "G", "rho_m",
                    "t1", "t2", "t3", "t4", "cz",  "alpha_deg",   "e_rel",     "rho",     "Vdiv_expected"}),
      {"S", "b", "ls", "ln", "eta", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz", "alpha_deg",
       "e_rel", "rho"},
      {{"x_front", 0.15}, {"x_rear", 0.65}, {"naca_family", "NACA 5"}, {"naca_code", "23015"}},
      "Aerodinamika koristi celu tetivu l_char, a torziona ćelija se računa samo između x1/c i x2/c."};
}

}  // namespace

// The four builders run during static initialization of this map.
const std::map<ModelKind, CaseEngineConfig> TEST_ENGINE_CONFIG = {
    {ModelKind::TorsionBox, torsion_box_config()},
    {ModelKind::SolidRect, solid_rect_config()},
    {ModelKind::FullNaca, full_naca_config()},
    {ModelKind::NacaBox, naca_box_config()},
};

// at throws std::out_of_range for a kind that has no row in the table.
const CaseEngineConfig& _test_engine_config(ModelKind kind) { return TEST_ENGINE_CONFIG.at(kind); }

}  // namespace orvanta
