#include "orvanta/testengine/test_engine_config.h"

#include <initializer_list>

namespace orvanta {
namespace {

std::string label_of(std::string_view key, std::string_view module_key) {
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
  if (key == "kh") {
    return module_key == "solid_rect" ? "Relativna debljina hbar [-]" : "Relativna debljina aeroprofila hbar [-]";
  }
  return labels.find(key)->second;
}

std::vector<ShownField> shown_fields(std::string_view module_key, std::initializer_list<const char*> keys) {
  std::vector<ShownField> fields;
  for (const char* key : keys) fields.push_back({label_of(key, module_key), key});
  return fields;
}

TestEngineConfig torsion_box_config() {
  return {"torsion_box",
          "TEST Primeri - Tankozidna Torziona kutija",
          "Centralni Test Engine: prenos test podataka za osnovni modul torzione kutije.",
          shown_fields("torsion_box", {"S", "b", "ls", "ln", "eta", "kh", "x_front", "x_rear", "G", "rho_m", "t1",
                                       "t2", "t3", "t4", "cz", "alpha_deg", "e_rel", "rho", "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "kh", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz",
           "alpha_deg", "e_rel", "rho"},
          {{"x_front", 0.15}, {"x_rear", 0.65}},
          "Modul koristi pravougaonu tankozidnu zatvorenu torzionu kutiju između ramenjača."};
}

TestEngineConfig solid_rect_config() {
  return {"solid_rect",
          "TEST Primeri - Puni pravougaoni presek",
          "Centralni Test Engine: isti prozor, ali prenosi samo polja koja koristi puni pravougaoni presek.",
          shown_fields("solid_rect", {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg", "e_rel",
                                      "rho", "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "kh", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
          {},
          "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik."};
}

TestEngineConfig full_naca_config() {
  return {"full_naca",
          "TEST Primeri - Puni NACA aeroprofil",
          "Centralni Test Engine: geometrija punog preseka računa se iz NACA oznake i lokalne tetive.",
          shown_fields("full_naca", {"S", "b", "ls", "ln", "eta", "naca_family", "naca_code", "G", "rho_m", "cz",
                                     "alpha_deg", "e_rel", "rho", "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "G", "rho_m", "cz", "alpha_deg", "e_rel", "rho"},
          {{"naca_family", "NACA 4"}, {"naca_code", "0012"}},
          "Debljine zidova i relativna debljina hbar se ne prenose; NACA oznaka definiše oblik i debljinu punog "
          "aeroprofila."};
}

TestEngineConfig naca_box_config() {
  return {"naca_box",
          "TEST Primeri - Torziona kutija u NACA aeroprofilu",
          "Centralni Test Engine: NACA kontura između ramenjača uz iste debljine zidova kao kod torzione kutije.",
          shown_fields("naca_box", {"S", "b", "ls", "ln", "eta", "naca_family", "naca_code", "x_front", "x_rear", "G",
                                    "rho_m", "t1", "t2", "t3", "t4", "cz", "alpha_deg", "e_rel", "rho",
                                    "Vdiv_expected"}),
          {"S", "b", "ls", "ln", "eta", "x_front", "x_rear", "G", "rho_m", "t1", "t2", "t3", "t4", "cz",
           "alpha_deg", "e_rel", "rho"},
          {{"x_front", 0.15}, {"x_rear", 0.65}, {"naca_family", "NACA 5"}, {"naca_code", "23015"}},
          "Aerodinamika koristi celu tetivu l_char, a torziona ćelija se računa samo između x1/c i x2/c."};
}

}  // namespace

const std::map<std::string, TestEngineConfig, std::less<>> TEST_ENGINE_CONFIG = {
    {"VDivGUI", torsion_box_config()},
    {"VDivSolidRectGUI", solid_rect_config()},
    {"VDivAirfoilGUI", full_naca_config()},
    {"VDivAirfoilBoxGUI", naca_box_config()},
};

std::string_view _test_engine_module_class_name(ModelKind kind) {
  switch (kind) {
    case ModelKind::TorsionBox: return "VDivGUI";
    case ModelKind::SolidRect: return "VDivSolidRectGUI";
    case ModelKind::FullNaca: return "VDivAirfoilGUI";
    case ModelKind::NacaBox: return "VDivAirfoilBoxGUI";
  }
  return "VDivGUI";
}

const TestEngineConfig& _test_engine_config(std::string_view class_name) {
  const auto it = TEST_ENGINE_CONFIG.find(class_name);
  return it != TEST_ENGINE_CONFIG.end() ? it->second : TEST_ENGINE_CONFIG.at("VDivGUI");
}

const TestEngineConfig& _test_engine_config(ModelKind kind) {
  return _test_engine_config(_test_engine_module_class_name(kind));
}

}  // namespace orvanta
