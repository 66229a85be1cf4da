// What a stored case shows: values in their stored kind, the surface from the
// span and chords, module defaults for missing keys. Expected texts are the
// ones the case database and its edge cases document.
#include "orvanta/testengine/test_engine_value.h"

#include <gtest/gtest.h>

#include "orvanta/model/input_error.h"
#include "orvanta/testengine/case_database.h"
#include "orvanta/testengine/test_cases.h"

namespace orvanta {
namespace {

TestCase find_case(ModelKind kind, const std::string& name) {
  for (const TestCase& c : _test_engine_case_database(_test_engine_config(kind))) {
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
      {26000000000.0, "26000000000.0"}, {2700, "2700"}, {5.0, "5.0"}, {201, "201"},
      {128.732, "128.732"},             {0.0008, "0.0008"}, {"NACA 5", "NACA 5"},
  };
  for (const auto& row : table) EXPECT_EQ(row.value.text(), row.text);
  EXPECT_TRUE(CaseValue(2700).is_integer());
  EXPECT_TRUE(CaseValue(2700.0).is_real());
}

TEST(TestEngineValue, SurfaceFollowsSpanAndChordsNotTheStoredSurface) {
  const TestEngineConfig& box = _test_engine_config(ModelKind::TorsionBox);
  const TestEngineConfig& solid = _test_engine_config(ModelKind::SolidRect);
  EXPECT_EQ(_test_engine_value(find_case(ModelKind::TorsionBox, "Piper Warrior - pravougaona torziona kutija"), box,
                               "S").text(),
            "15.791599999999999");
  EXPECT_EQ(_test_engine_value(find_case(ModelKind::SolidRect, "Missile fin - puni pravougaoni presek"), solid, "S")
                .text(),
            "0.22749999999999998");
  const TestCase without_chords{"bez tetiva", {{"b", 10.0}, {"S", 12.0}}, ""};
  EXPECT_THROW(_test_engine_value(without_chords, box, "S"), InputError);
}

TEST(TestEngineValue, MissingKeysComeFromTheModuleDefaultsThenTheSelectors) {
  const TestCase glider = find_case(ModelKind::TorsionBox, "Jedrilica");
  const auto selector = [](std::string_view key) -> std::optional<std::string> {
    return key == "naca_family" ? "NACA 4" : "4412";
  };
  const TestEngineConfig& full = _test_engine_config(ModelKind::FullNaca);
  const TestEngineConfig& box = _test_engine_config(ModelKind::NacaBox);
  EXPECT_EQ(_test_engine_value(glider, full, "naca_family", selector).text(), "NACA 4");
  EXPECT_EQ(_test_engine_value(glider, full, "naca_code", selector).text(), "0012");
  EXPECT_EQ(_test_engine_value(glider, box, "naca_family", selector).text(), "NACA 5");
  EXPECT_EQ(_test_engine_value(glider, box, "naca_code", selector).text(), "23015");
  // The torsion-box row has no profile defaults: the module's selector speaks.
  const TestEngineConfig& plain = _test_engine_config(ModelKind::TorsionBox);
  EXPECT_EQ(_test_engine_value(glider, plain, "naca_code", selector).text(), "4412");
  EXPECT_EQ(_test_engine_value(glider, plain, "naca_code").text(), "");
  EXPECT_EQ(_test_engine_value(TestCase{"bez brzine", {}, ""}, plain, "Vdiv_expected").text(), "");
  const TestCase sparless{"bez ramenjača", {{"b", 1.0}}, ""};
  EXPECT_EQ(_test_engine_value(sparless, box, "x_rear").text(), "0.65");
}

TEST(TestEngineValue, CommentThenModuleNoteOrTheNoteAlone) {
  const TestEngineConfig& solid = _test_engine_config(ModelKind::SolidRect);
  EXPECT_EQ(_test_engine_comment_text(find_case(ModelKind::SolidRect, "Jedrilica"), solid),
            "Veliki raspon i vitko krilo snižavaju očekivanu brzinu divergencije.\n\n"
            "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik.");
  EXPECT_EQ(_test_engine_comment_text(TestCase{"bez komentara", {}, ""}, solid),
            "Debljine zidova t1-t4 se ne koriste u ovom modulu; presek je pun pravougaonik.");
}

TEST(TestEngineValue, ClassIsTheCasesClassElseItsName) {
  EXPECT_EQ(_test_engine_class_name(TestCase{"Jedrilica", {}, ""}), "Jedrilica");
  EXPECT_EQ(_test_engine_class_name(TestCase{"x", {{"class", "Lovački avion"}}, ""}), "Lovački avion");
  EXPECT_EQ(_test_engine_class_name(TestCase{"x", {{"class", "Jedrilica"}, {"aircraft_class", "Transportni avion"}}, ""}),
            "Transportni avion");
}

TEST(TestEngineConfig, AnUnknownWindowClassGetsTheTorsionBoxRow) {
  EXPECT_EQ(_test_engine_config("VDivUnknownGUI").module_key, "torsion_box");
}

}  // namespace
}  // namespace orvanta
