// What a stored case shows: values in their stored kind, the surface from the
// span and chords, module defaults for missing keys. Expected texts are the
// ones the case database and its edge cases document.
#include "orvanta/test_engine/stored_cases/case_key_value.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/test_engine/stored_cases/case_library.h"
#include "orvanta/test_engine/stored_cases/module_cases.h"

namespace orvanta {
namespace {

StoredCase find_case(ModelKind kind, const std::string& name) {
  for (const StoredCase& c : _test_engine_case_database(_test_engine_config(kind))) {
    if (c.name == name) return c;
  }
  ADD_FAILURE() << "no case " << name;
  return {};
}

TEST(CaseValue, KeepsItsStoredKindInItsText) {
  const struct {
    CaseValue value;
    const char* text;
  } table[] = {
      {26000000000.0, "26000000000.0"},
      {2700, "2700"},
      {5.0, "5.0"},
      {201, "201"},
      {128.732, "128.732"},
      {0.0008, "0.0008"},
      {"NACA 5", "NACA 5"},
  };
  for (const auto& row : table) EXPECT_EQ(row.value.text(), row.text);
  EXPECT_TRUE(CaseValue(2700).is_integer());
  EXPECT_TRUE(CaseValue(2700.0).is_real());
}

TEST(CaseKeyValue, SurfaceFollowsSpanAndChordsNotTheStoredSurface) {
  const CaseEngineConfig& box = _test_engine_config(ModelKind::TorsionBox);
  const CaseEngineConfig& solid = _test_engine_config(ModelKind::SolidRect);
  EXPECT_EQ(
      _test_engine_value(find_case(ModelKind::TorsionBox, "Piper Warrior - pravougaona torziona kutija"), box, "S")
          .text(),
      "15.791599999999999");
  EXPECT_EQ(
      _test_engine_value(find_case(ModelKind::SolidRect, "Missile fin - puni pravougaoni presek"), solid, "S").text(),
      "0.22749999999999998");
  const StoredCase without_chords{"bez tetiva", {{"b", 10.0}, {"S", 12.0}}, ""};
  EXPECT_THROW(_test_engine_value(without_chords, box, "S"), InputError);
}

TEST(CaseKeyValue, MissingKeysComeFromTheModuleDefaultsThenTheSelectors) {
  const StoredCase glider = find_case(ModelKind::TorsionBox, "Jedrilica");
  const auto selector = [](std::string_view key) -> std::optional<std::string> {
    return key == "naca_family" ? "NACA 4" : "4412";
  };
  const CaseEngineConfig& full = _test_engine_config(ModelKind::FullNaca);
  const CaseEngineConfig& box = _test_engine_config(ModelKind::NacaBox);
  EXPECT_EQ(_test_engine_value(glider, full, "naca_family", selector).text(), "NACA 4");
  EXPECT_EQ(_test_engine_value(glider, full, "naca_code", selector).text(), "0012");
  EXPECT_EQ(_test_engine_value(glider, box, "naca_family", selector).text(), "NACA 5");
  EXPECT_EQ(_test_engine_value(glider, box, "naca_code", selector).text(), "23015");
  // The torsion-box row has no profile defaults: the module's selector speaks.
  const CaseEngineConfig& plain = _test_engine_config(ModelKind::TorsionBox);
  EXPECT_EQ(_test_engine_value(glider, plain, "naca_code", selector).text(), "4412");
  EXPECT_EQ(_test_engine_value(glider, plain, "naca_code").text(), "");
  EXPECT_EQ(_test_engine_value(StoredCase{"bez brzine", {}, ""}, plain, "Vdiv_expected").text(), "");
  const StoredCase sparless{"bez ramenjača", {{"b", 1.0}}, ""};
  EXPECT_EQ(_test_engine_value(sparless, box, "x_rear").text(), "0.65");
}

TEST(CaseKeyValue, CommentThenModuleNoteOrTheNoteAlone) {
  const CaseEngineConfig& solid = _test_engine_config(ModelKind::SolidRect);
  EXPECT_EQ(_test_engine_comment_text(find_case(ModelKind::SolidRect, "Jedrilica"), solid),
            "Veliki raspon i vitko krilo snižavaju očekivanu brzinu divergencije.\n\n"
            "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik.");
  EXPECT_EQ(_test_engine_comment_text(StoredCase{"bez komentara", {}, ""}, solid),
            "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik.");
}

TEST(CaseKeyValue, ClassIsTheCasesClassElseItsName) {
  EXPECT_EQ(_test_engine_class_name(StoredCase{"Jedrilica", {}, ""}), "Jedrilica");
  EXPECT_EQ(_test_engine_class_name(StoredCase{"x", {{"class", "Lovački avion"}}, ""}), "Lovački avion");
  EXPECT_EQ(
      _test_engine_class_name(StoredCase{"x", {{"class", "Jedrilica"}, {"aircraft_class", "Transportni avion"}}, ""}),
      "Transportni avion");
}

TEST(CaseEngineConfig, EveryModelHasItsRowAndEveryShownKeyItsLabel) {
  for (ModelKind kind : all_model_kinds) {
    const CaseEngineConfig& config = _test_engine_config(kind);
    EXPECT_EQ(config.kind, kind);
    for (const ShownField& field : config.fields) EXPECT_NE(field.label, field.key) << field.key;
  }
  const auto thickness_label = [](ModelKind kind) {
    for (const ShownField& field : _test_engine_config(kind).fields) {
      if (field.key == "kh") return field.label;
    }
    return std::string();
  };
  EXPECT_EQ(thickness_label(ModelKind::SolidRect), "Relativna debljina hbar [-]");
  EXPECT_EQ(thickness_label(ModelKind::TorsionBox), "Relativna debljina aeroprofila hbar [-]");
}

}  // namespace
}  // namespace orvanta
