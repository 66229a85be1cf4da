// A section model's fields as a case file and back, as the module windows and
// the calculator share them.
#include "orvanta/model/section_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"

namespace orvanta {
namespace {

casefile::CaseFile case_of(ModelKind kind, std::vector<std::pair<std::string, std::string>> inputs) {
  return {"orvanta", std::string(model_cli_name(kind)), std::move(inputs)};
}

std::string refusal_of(ModelKind kind, const casefile::CaseFile& file) {
  try {
    section_case_fields(kind, file);
  } catch (const InputError& error) {
    return error.what();
  }
  return "(accepted)";
}

TEST(SectionCase, HoldsEveryFieldButTheComputedSurfaceInFieldOrder) {
  for (const ModelKind kind : all_model_kinds) {
    const casefile::CaseFile file = section_case(kind, {{"b", "12"}, {"aircraft_class", "Jedrilica"}});
    EXPECT_EQ(file.program, "orvanta");
    EXPECT_EQ(file.model, model_cli_name(kind));
    std::vector<std::string> keys;
    for (const auto& [key, text] : file.inputs) keys.push_back(key);
    std::vector<std::string> expected;
    for (const InputField& field : input_fields(kind)) {
      if (field.key != "S") expected.emplace_back(field.key);
    }
    EXPECT_EQ(keys, expected) << model_cli_name(kind);
    const FieldTexts texts = section_case_fields(kind, file);
    EXPECT_EQ(texts.at("b"), "12");
    EXPECT_EQ(texts.at("aircraft_class"), "Jedrilica");
  }
}

TEST(SectionCase, OpensAsTypedWithDefaultsForWhatItLacksAndTheSurfaceFromThePlanform) {
  const FieldTexts texts = section_case_fields(
      ModelKind::NacaBox,
      case_of(ModelKind::NacaBox,
              {{"b", "12"}, {"t1", "2e-3"}, {"S", "99"}, {"naca_family", "NACA 5"}, {"naca_code", "23012"}}));
  EXPECT_EQ(texts.at("t1"), "2e-3");  // the text as typed, not a number written anew
  EXPECT_EQ(texts.at("ls"), "0.8");   // the default
  EXPECT_EQ(texts.at("S"), "7.8");    // (0.8 + 0.5) / 2 * 12, never the case's S
  EXPECT_EQ(texts.at("naca_code"), "23012");
}

// A number may carry a unit of its quantity, as on the calculator's command
// line; the field then shows it in its own unit.
TEST(SectionCase, ReadsUnitsAsTheCalculatorDoes) {
  const FieldTexts texts = section_case_fields(
      ModelKind::TorsionBox, case_of(ModelKind::TorsionBox, {{"b", "1000cm"}, {"t1", "1.5 mm"}, {"G", "27.69GPa"}}));
  EXPECT_EQ(texts.at("b"), "10.0");
  EXPECT_EQ(texts.at("t1"), "0.0015");
  EXPECT_EQ(texts.at("G"), "27690000000.0");
}

// Each refusal names what the window cannot show; the class is checked
// before the profile, the family before its code.
TEST(SectionCase, RefusesWhatTheWindowDoesNotOffer) {
  struct Refused {
    ModelKind kind;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::string message;
  };
  const Refused cases[] = {
      {ModelKind::TorsionBox, {{"naca_code", "2412"}}, "Ulaz 'naca_code' ne postoji u modelu torsion_box."},
      {ModelKind::SolidRect, {{"t1", "0.001"}}, "Ulaz 't1' ne postoji u modelu solid_rect."},
      {ModelKind::SolidRect, {{"aircraft_class", "Raketa"}}, "Klasa letelice 'Raketa' nije u tabeli klasa."},
      {ModelKind::FullNaca,
       {{"aircraft_class", "Raketa"}, {"naca_family", "NACA 6"}},
       "Klasa letelice 'Raketa' nije u tabeli klasa."},
      {ModelKind::FullNaca, {{"naca_family", "NACA 6"}}, "NACA porodica 'NACA 6' nije ponuđena."},
      {ModelKind::NacaBox,
       {{"naca_family", "NACA 5"}, {"naca_code", "2412"}},
       "NACA oznaka '2412' nije ponuđena za porodicu 'NACA 5'."},
      // A value that does not read, with or without a unit, is refused naming the input.
      {ModelKind::TorsionBox, {{"b", "abc"}}, "Ulaz 'b': vrednost 'abc' nije broj u m ili sa jedinicom: m, cm, mm."},
      {ModelKind::TorsionBox, {{"b", ""}}, "Ulaz 'b': vrednost '' nije broj u m ili sa jedinicom: m, cm, mm."},
      {ModelKind::SolidRect, {{"kh", "12%"}}, "Ulaz 'kh': vrednost '12%' nije broj."},
      {ModelKind::FullNaca,
       {{"G", "27.69 kg/m3"}},
       "Ulaz 'G': vrednost '27.69 kg/m3' nije broj u Pa ili sa jedinicom: Pa, kPa, MPa, GPa, N/m2."},
      // Values that read but make no wing get the model's own message.
      {ModelKind::TorsionBox, {{"kh", "-0.12"}}, "Veličina kh (relativna debljina hbar) ne sme biti negativna."},
      {ModelKind::SolidRect, {{"b", "-10"}}, "Veličina b mora biti pozitivna."},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(refusal_of(c.kind, case_of(c.kind, c.inputs)), c.message);
  }
}

}  // namespace
}  // namespace orvanta
