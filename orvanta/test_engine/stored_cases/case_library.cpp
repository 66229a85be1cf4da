/*
 * Holds the stored cases. Eight general rows are expanded by general_case into StoredCases that
 * share the spar positions and the air density; get_test_cases builds them once, on its first
 * call. There is also a per-model map of one validation case each, made by validation_case, which
 * appends the values shared by all validation cases. Each case is a name, an ordered key/value
 * list and a comment. StoredCase::value searches that list in order.
 */
#include "orvanta/test_engine/stored_cases/case_library.h"

namespace orvanta {
namespace {

// One general case as stored; the literal kinds are kept (2700 stays an
// integer, 26000000000.0 a real).
struct GeneralCaseRow {
  const char* name;
  // The fields are initialized positionally, so the row order below must match this member order.
  // A literal's kind becomes the CaseValue kind, for example 2700 becomes an integer.
  CaseValue S, b, ls, ln, eta, kh, G, rho_m, t1, t2, t3, t4, cz, alpha_deg, e_rel, Vdiv_expected;
  const char* comment;
};

// The stored tables keep their rows as written.
// clang-format off
// All eight share the spar positions and the sea-level air density.
StoredCase general_case(const GeneralCaseRow& r) {
  // x_front 0.15, x_rear 0.65 and rho 1.225 are the same for every general case. The list order
  // fixes which pair StoredCase::value finds first.
  return {r.name,
          {{"S", r.S}, {"b", r.b}, {"ls", r.ls}, {"ln", r.ln}, {"eta", r.eta}, {"kh", r.kh},
           {"x_front", 0.15}, {"x_rear", 0.65}, {"G", r.G}, {"rho_m", r.rho_m},
           {"t1", r.t1}, {"t2", r.t2}, {"t3", r.t3}, {"t4", r.t4},
           {"cz", r.cz}, {"alpha_deg", r.alpha_deg}, {"e_rel", r.e_rel}, {"rho", 1.225},
           {"Vdiv_expected", r.Vdiv_expected}},
          r.comment};
}

// Each row holds: name, S, b, ls, ln, eta, kh, G, rho_m, t1 to t4, cz, alpha_deg, e_rel,
// Vdiv_expected, comment. The stored S is not transferred; the transfer uses (ls + ln)·b/2. For
// "UAV" that is (0.45 + 0.35)·3.0/2 = 1.2, the same as stored. For "Jedrilica" it is (1.3 +
// 0.92)·18/2 = 19.98 against the stored 20.0.
const GeneralCaseRow general_rows[] = {
    {"UAV (mali/srednji)", 1.2, 3.0, 0.45, 0.35, 0.6, 0.15, 26000000000.0, 2700,
     0.0008, 0.0005, 0.0008, 0.0005, 1.2, 12.0, 0.25, 201,
     "Malo krilo i relativno kruta konstrukcija daju visoku očekivanu brzinu divergencije."},
    {"Jedrilica", 20.0, 18.0, 1.3, 0.92, 0.5, 0.16, 26000000000.0, 2700,
     0.001, 0.0008, 0.001, 0.0008, 0.7, 4.5, 0.22, 82,
     "Veliki raspon i vitko krilo snižavaju očekivanu brzinu divergencije."},
    {"STOL / visokokrilni avion", 28.0, 15.0, 2.1, 1.63, 0.6, 0.17, 26000000000.0, 2700,
     0.0012, 0.001, 0.0012, 0.001, 1.8, 15.0, 0.3, 121,
     "Veći uzgon i veći ofset e povećavaju aeroelastičku osetljivost, ali deblji profil pomaže torzionoj krutosti."},
    {"GA avion (Cessna 172)", 16.2, 11.0, 1.55, 1.395, 0.5, 0.15, 26000000000.0, 2700,
     0.0012, 0.0008, 0.0012, 0.0008, 0.55, 4.0, 0.25, 149,
     "Umereni raspon i jednostavna aluminijumska struktura daju solidnu rezervu prema divergenciji."},
    {"Regionalni turboprop", 65.0, 24.0, 3.2, 2.2167, 0.5, 0.13, 27000000000.0, 2700,
     0.0015, 0.001, 0.0015, 0.001, 0.65, 4.0, 0.18, 107,
     "Veći raspon povećava osetljivost, dok veća tetiva i deblje stijenke popravljaju torzionu krutost."},
    {"Transportni avion", 325.0, 65.0, 7.0, 3.0, 0.4, 0.11, 27000000000.0, 2700,
     0.0025, 0.0018, 0.0025, 0.0018, 0.55, 3.0, 0.12, 88,
     "Uprošćeni jednokomorni model daje konzervativniju procenu zbog velikog raspona krila."},
    {"Poslovni mlaznjak", 55.0, 21.0, 3.2, 2.038, 0.5, 0.11, 27000000000.0, 2700,
     0.0015, 0.001, 0.0015, 0.001, 0.45, 2.5, 0.12, 127,
     "Kompaktnije krilo i manji radni C_z daju veću očekivanu brzinu divergencije."},
    {"Lovački avion", 32.0, 10.0, 4.2, 2.2, 0.4, 0.05, 28000000000.0, 2800,
     0.003, 0.002, 0.003, 0.002, 0.9, 10.0, 0.08, 336,
     "Mali raspon, mala vrednost e i velika konstrukciona krutost vode ka veoma visokoj divergenciji."},
};

// The validation cases share the characteristic section, the material density,
// the offset e and the air density.
StoredCase validation_case(const char* name, CaseValues own, CaseValue expected, const char* comment) {
  // The case's own values come first and the shared ones are appended, so an own key would be
  // found before a shared key of the same name.
  CaseValues values = std::move(own);
  // Shared by every validation case: eta 0.7, rho_m 2700 as an integer, e_rel 0.25, rho 1.225, and
  // the expected speed last.
  values.insert(values.end(), {{"eta", 0.7}, {"rho_m", 2700}, {"e_rel", 0.25}, {"rho", 1.225},
                               {"Vdiv_expected", std::move(expected)}});
  return {name, std::move(values), comment};
}

}  // namespace

const std::vector<StoredCase>& get_test_cases() {
  // A function-local static is built once, on the first call, with thread-safe initialization, and
  // the returned reference stays valid for the whole program.
  static const std::vector<StoredCase> cases = [] {
    std::vector<StoredCase> all;
    for (const GeneralCaseRow& row : general_rows) all.push_back(general_case(row));
    return all;
  }();
  return cases;
}

// For the Piper Warrior cases the transferred S is (1.6 + 1.36)·10.67/2 = 15.7916, not the stored
// 15.79. No validation name matches a general case name, so each module lists all eight general
// cases.
const std::map<ModelKind, std::vector<StoredCase>> TEST_ENGINE_EXTRA_CASES = {
    {ModelKind::TorsionBox,
     {validation_case("Piper Warrior - pravougaona torziona kutija",
                      {{"S", 15.79}, {"b", 10.67}, {"ls", 1.6}, {"ln", 1.36}, {"kh", 0.15},
                       {"x_front", 0.15}, {"x_rear", 0.65}, {"G", 26000000000.0},
                       {"t1", 0.0012}, {"t2", 0.0008}, {"t3", 0.0012}, {"t4", 0.0008},
                       {"cz", 0.55}, {"alpha_deg", 5.0}},
                      128.732,
                      "Validacioni primer 1: Piper Warrior sa pravougaonom tankozidnom torzionom kutijom.")}},
    {ModelKind::SolidRect,
     {validation_case("Missile fin - puni pravougaoni presek",
                      {{"S", 0.12}, {"b", 0.7}, {"ls", 0.45}, {"ln", 0.2}, {"kh", 0.02},
                       {"G", 28000000000.0}, {"cz", 0.5}, {"alpha_deg", 5.5}},
                      402.175,
                      "Validacioni primer 2: puni pravougaoni presek stabilizatora projektila.")}},
    {ModelKind::FullNaca,
     {validation_case("Missile fin - NACA 0012 puni profil",
                      {{"S", 0.12}, {"b", 0.7}, {"ls", 0.45}, {"ln", 0.2}, {"G", 28000000000.0},
                       {"cz", 0.5}, {"alpha_deg", 5.5}, {"naca_family", "NACA 4"}, {"naca_code", "0012"}},
                      4644.855,
                      "Validacioni primer 3: puni NACA 0012 profil za stabilizator projektila.")}},
    {ModelKind::NacaBox,
     {validation_case("Piper Warrior - NACA 23015 kutija",
                      {{"S", 15.79}, {"b", 10.67}, {"ls", 1.6}, {"ln", 1.36}, {"x_front", 0.15},
                       {"x_rear", 0.65}, {"G", 26000000000.0}, {"t1", 0.0012}, {"t2", 0.0008},
                       {"t3", 0.0012}, {"t4", 0.0008}, {"cz", 0.55}, {"alpha_deg", 5.0},
                       {"naca_family", "NACA 5"}, {"naca_code", "23015"}},
                      119.224,
                      "Validacioni primer 4: Piper Warrior sa torzionom kutijom u NACA 23015 aeroprofilu.")}},
};

// clang-format on

}  // namespace orvanta
