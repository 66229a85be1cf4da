// Every stored case run through its model, and how the model's speed relates
// to the speed the case stores. The cases and their speeds are the stored case
// tables; the relation of each is kept below as data. A module takes the
// surface from the span and chords (the trapezoid), never the stored S, and
// the divergence speed goes with 1/sqrt(S).
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/section_model.h"
#include "orvanta/test_engine/stored_cases/case_engine_config.h"
#include "orvanta/test_engine/stored_cases/case_key_value.h"
#include "orvanta/test_engine/stored_cases/case_library.h"
#include "orvanta/test_engine/stored_cases/module_cases.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

enum class Relation {
  // The stored S is the trapezoid rounded: the case gives its stored speed.
  Reproduced,
  // The stored speed belongs to the stored S, far from the trapezoid: with the
  // stored S the model gives it; as transferred it is scaled by sqrt(S / trapezoid).
  StoredSurface,
  // The stored speed is indicative: the torsion-box model, whose walls the
  // general cases describe, lies within 15 % of it.
  Indicative,
};

struct StoredSpeed {
  ModelKind kind;
  std::string case_name;
  Relation relation;
};

const std::vector<StoredSpeed> stored_speeds = {
    {ModelKind::TorsionBox, "Piper Warrior - pravougaona torziona kutija", Relation::Reproduced},
    {ModelKind::NacaBox, "Piper Warrior - NACA 23015 kutija", Relation::Reproduced},
    {ModelKind::SolidRect, "Missile fin - puni pravougaoni presek", Relation::StoredSurface},
    {ModelKind::FullNaca, "Missile fin - NACA 0012 puni profil", Relation::StoredSurface},
    {ModelKind::TorsionBox, "UAV (mali/srednji)", Relation::Indicative},
    {ModelKind::TorsionBox, "Jedrilica", Relation::Indicative},
    {ModelKind::TorsionBox, "STOL / visokokrilni avion", Relation::Indicative},
    {ModelKind::TorsionBox, "GA avion (Cessna 172)", Relation::Indicative},
    {ModelKind::TorsionBox, "Regionalni turboprop", Relation::Indicative},
    {ModelKind::TorsionBox, "Transportni avion", Relation::Indicative},
    {ModelKind::TorsionBox, "Poslovni mlaznjak", Relation::Indicative},
    {ModelKind::TorsionBox, "Lovački avion", Relation::Indicative},
};

StoredCase stored_case(ModelKind kind, const std::string& name) {
  for (const StoredCase& c : _test_engine_case_database(_test_engine_config(kind))) {
    if (c.name == name) return c;
  }
  ADD_FAILURE() << "no stored case " << name;
  return {};
}

// The module's inputs after the case is transferred: its transfer keys, its
// profile, and its class where it names one of the table.
Inputs transferred(ModelKind kind, const StoredCase& stored) {
  const CaseEngineConfig& config = _test_engine_config(kind);
  FieldTexts typed;
  for (const std::string& key : config.transfer_keys) {
    if (key != "S") typed[key] = _test_engine_value(stored, config, key).text();
  }
  for (const char* key : {"naca_family", "naca_code"}) {
    if (const std::string text = _test_engine_value(stored, config, key).text(); !text.empty()) typed[key] = text;
  }
  if (find_class_correction(_test_engine_class_name(stored))) typed["aircraft_class"] = _test_engine_class_name(stored);
  return test_support::inputs_with(kind, typed);
}

double uncorrected_speed(ModelKind kind, const Inputs& inputs) {
  return std::visit([](const auto& results) { return results.V_div; }, compute_section(kind, inputs));
}

TEST(StoredSpeeds, EveryCaseRelatesToItsStoredSpeedAsListed) {
  for (const StoredSpeed& listed : stored_speeds) {
    SCOPED_TRACE(listed.case_name);
    const StoredCase stored = stored_case(listed.kind, listed.case_name);
    const std::string stored_text = stored.value("Vdiv_expected")->text();
    const double stored_speed = stored.value("Vdiv_expected")->real();
    const Inputs inputs = transferred(listed.kind, stored);
    const double speed = uncorrected_speed(listed.kind, inputs);
    if (listed.relation == Relation::Indicative) {
      EXPECT_NEAR(speed / stored_speed, 1.0, 0.15);
      continue;
    }
    Inputs with_stored_surface = inputs;
    with_stored_surface.set("S", stored.value("S")->real());
    EXPECT_QUOTED(uncorrected_speed(listed.kind, with_stored_surface), stored_text);
    const double surface_ratio = stored.value("S")->real() / inputs.number("S");
    if (listed.relation == Relation::Reproduced) {
      EXPECT_NEAR(surface_ratio, 1.0, 1e-3);
      EXPECT_NEAR(speed / stored_speed, 1.0, 1e-4);
    } else {
      EXPECT_LT(surface_ratio, 0.9);
      EXPECT_NEAR(speed / (stored_speed * std::sqrt(surface_ratio)), 1.0, 1e-6);
    }
  }
}

TEST(StoredSpeeds, TheListHoldsEveryStoredCase) {
  std::vector<std::string> names;
  for (const StoredCase& general : get_test_cases()) names.push_back(general.name);
  for (const auto& [kind, cases] : TEST_ENGINE_EXTRA_CASES) {
    for (const StoredCase& validation : cases) names.push_back(validation.name);
  }
  ASSERT_EQ(names.size(), stored_speeds.size());
  for (const std::string& name : names) {
    EXPECT_TRUE(std::ranges::any_of(stored_speeds, [&](const StoredSpeed& s) { return s.case_name == name; })) << name;
  }
}

TEST(StoredSpeeds, EveryModuleComputesEveryCaseItLists) {
  for (ModelKind kind : all_model_kinds) {
    for (const StoredCase& stored : _test_engine_case_database(_test_engine_config(kind))) {
      SCOPED_TRACE(std::string(model_cli_name(kind)) + ": " + stored.name);
      const double speed = uncorrected_speed(kind, transferred(kind, stored));
      EXPECT_TRUE(std::isfinite(speed) && speed > 0.0) << speed;
    }
  }
}

}  // namespace
}  // namespace orvanta
