// The inputs record and how the entry texts are read: keys in field order, the
// surface from span and chords, the accepted number texts and the one message
// for every other text. The texts are the default fields (docs/guide.md,
// "Orvanta's inputs") and the edge cases of reading.
#include "orvanta/model/read_inputs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "orvanta/model/input_fields.h"
#include "orvanta/model/wing_surface.h"
#include "tests/orvanta/model/model_test_support.h"

namespace orvanta {
namespace {

using test_support::input_error_of;

constexpr const char* numeric = "Proveri da li su sve ulazne vrednosti numeričke.";

TEST(InputsRecord, KeepsInsertionOrderAndReplacesInPlace) {
  Inputs inputs;
  inputs.set("b", 10.0);
  inputs.set("aircraft_class", "Jedrilica");
  inputs.set("ls", 0.8);
  inputs.set("b", 12.0);
  std::vector<std::string> keys;
  for (const auto& [key, value] : inputs) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "aircraft_class", "ls"}));
  EXPECT_EQ(inputs.number("b"), 12.0);
  EXPECT_EQ(inputs.text("aircraft_class"), "Jedrilica");
  EXPECT_TRUE(inputs.has("ls"));
  EXPECT_FALSE(inputs.has("ln"));
}

TEST(InputsRecord, RefusesAMissingKeyOrTheWrongKind) {
  Inputs inputs;
  inputs.set("b", 10.0);
  inputs.set("aircraft_class", "Jedrilica");
  EXPECT_THROW(inputs.number("ln"), std::out_of_range);
  EXPECT_THROW(inputs.number("aircraft_class"), std::out_of_range);
  EXPECT_THROW(inputs.text("b"), std::out_of_range);
}

// A look-up first compares a key's length and first seven characters.
TEST(InputsRecord, TellsApartKeysThatShareTheirBeginning) {
  Inputs inputs;
  const std::vector<std::string> keys{"alpha_deg", "alpha_dex", "alpha_d", "alpha_",
                                      "x_front",   "x_front_2", "",        std::string("a\0b", 3)};
  for (std::size_t i = 0; i < keys.size(); ++i) inputs.set(keys[i], static_cast<double>(i));
  ASSERT_EQ(inputs.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(inputs.number(keys[i]), static_cast<double>(i)) << keys[i];
  EXPECT_FALSE(inputs.has("alpha_dey"));
  EXPECT_FALSE(inputs.has("x_fron"));
  EXPECT_FALSE(inputs.has(std::string_view("a\0c", 3)));
}

// Keys are found through a table of slots up to a size, by their tags beyond it.
TEST(InputsRecord, FindsEveryKeyOfARecordOfAnySizeAndOfItsCopy) {
  Inputs inputs;
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("t" + std::to_string(i));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    inputs.set(keys[i], static_cast<double>(i));
    const Inputs copy = inputs;
    for (std::size_t j = 0; j <= i; ++j) ASSERT_EQ(copy.number(keys[j]), static_cast<double>(j)) << i << " " << j;
    ASSERT_FALSE(copy.has("t100")) << i;
  }
  inputs.set("t7", "seven");
  inputs.set("t77", -1.0);
  EXPECT_EQ(inputs.size(), keys.size());
  EXPECT_EQ(inputs.text("t7"), "seven");
  EXPECT_EQ(inputs.number("t77"), -1.0);
}

TEST(ReadInputs, ReadsEveryKeyOfTheModelInFieldOrder) {
  for (ModelKind kind : all_model_kinds) {
    const Inputs inputs = read_inputs(kind, field_texts(kind));
    std::vector<std::string_view> read_keys, field_keys;
    for (const auto& entry : inputs) read_keys.push_back(entry.first);
    for (const InputField& field : input_fields(kind)) field_keys.push_back(field.key);
    EXPECT_EQ(read_keys, field_keys) << model_cli_name(kind);
    EXPECT_EQ(inputs.text("aircraft_class"), "GA avion (Cessna 172)");
  }
}

TEST(ReadInputs, ReplacesTheSurfaceByTheTrapezoidButRequiresItToParse) {
  FieldTexts texts = field_texts(ModelKind::TorsionBox);
  texts["S"] = "12";
  EXPECT_DOUBLE_EQ(read_inputs(ModelKind::TorsionBox, texts).number("S"), 6.5);
  texts["S"] = "";
  EXPECT_EQ(input_error_of([&] { read_inputs(ModelKind::TorsionBox, texts); }), numeric);
}

TEST(ReadInputs, AcceptsBlanksSignsAndExponents) {
  const Inputs inputs = test_support::inputs_with(
      ModelKind::TorsionBox, {{"G", " 2.769e10 "}, {"cz", "+1.5"}, {"rho", "\t1.225"}, {"t1", "1E-3"}});
  EXPECT_EQ(inputs.number("G"), 2.769e10);
  EXPECT_EQ(inputs.number("cz"), 1.5);
  EXPECT_EQ(inputs.number("rho"), 1.225);
  EXPECT_EQ(inputs.number("t1"), 0.001);
}

TEST(ReadInputs, RefusesEveryOtherTextWithOneMessage) {
  for (const char* text : {"0,8", "", " ", "abc", "nan", "inf", "-inf", "1e999", "0.8 m", "1..2"}) {
    EXPECT_EQ(input_error_of([&] {
                test_support::inputs_with(ModelKind::SolidRect, {{"kh", text}});
              }),
              numeric)
        << '"' << text << '"';
  }
}

TEST(ReadInputs, IgnoresTheSystemDecimalComma) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "sr_RS.UTF-8@latin")) GTEST_SKIP() << "no Serbian locale on this system";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  const Inputs inputs = test_support::inputs_with(ModelKind::TorsionBox, {{"ls", "0.8"}, {"G", "2.769e10"}});
  const std::string comma_error = input_error_of([] {
    test_support::inputs_with(ModelKind::TorsionBox, {{"ls", "0,8"}});
  });
  const std::string surface = surface_field_text("10.67", "1.6", "1.36");
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(inputs.number("ls"), 0.8);
  EXPECT_EQ(inputs.number("G"), 2.769e10);
  EXPECT_EQ(inputs.number("S"), 6.5);
  EXPECT_EQ(comma_error, numeric);
  EXPECT_EQ(surface, "15.7916");
}

TEST(ReadInputs, TrimsTheNacaCodeOnly) {
  const Inputs inputs =
      test_support::inputs_with(ModelKind::FullNaca, {{"naca_code", " 0012\t"}, {"aircraft_class", " x "}});
  EXPECT_EQ(inputs.text("naca_code"), "0012");
  EXPECT_EQ(inputs.text("aircraft_class"), " x ");
}

// A sweep's point replaces a few inputs of texts read once; it must get what
// the texts with those inputs typed give, the record or the first error.
TEST(TypedInputsReader, AReplacedInputReadsAsItsTypedTextWould) {
  struct Case {
    ModelKind kind;
    FieldTexts typed;
    std::vector<TypedInputsReader::Replacement> replacements;
    FieldTexts as_typed;     // the same inputs as texts
    const char* error = "";  // the message both give, or none
  };
  const std::string huge = "1e308";
  const Case cases[] = {
      {ModelKind::TorsionBox, {}, {{"t1", 0.0015}}, {{"t1", "0.0015"}}},
      {ModelKind::TorsionBox, {{"b", "9"}}, {{"b", 12.0}, {"ls", 1.0}}, {{"b", "12"}, {"ls", "1.0"}}},
      {ModelKind::FullNaca,
       {},
       {{"naca_code", " 0012\t"}, {"aircraft_class", "Jedrilica"}},
       {{"naca_code", "0012"}, {"aircraft_class", "Jedrilica"}}},
      {ModelKind::SolidRect, {}, {{"b", -10.0}}, {{"b", "-10"}}, "Veličina b mora biti pozitivna."},
      // The planform is checked before the other texts are read.
      {ModelKind::SolidRect,
       {{"kh", "abc"}},
       {{"ln", 0.0}},
       {{"kh", "abc"}, {"ln", "0"}},
       "Veličina ln mora biti pozitivna."},
      {ModelKind::SolidRect, {{"kh", "abc"}}, {{"kh", 0.1}}, {{"kh", "0.1"}}},
      {ModelKind::TorsionBox, {}, {{"eta", INFINITY}}, {{"eta", "inf"}}, numeric},
      // Span and chords in range, their surface not: S does not read.
      {ModelKind::TorsionBox, {{"ls", huge}}, {{"b", 1e308}}, {{"ls", huge}, {"b", huge}}, numeric},
  };
  for (const Case& c : cases) {
    const TypedInputsReader reader(c.kind, c.typed);
    FieldTexts texts = c.typed;
    for (const auto& [key, text] : c.as_typed) texts[key] = text;
    if (*c.error != '\0') {
      EXPECT_EQ(input_error_of([&] { reader.read(c.replacements); }), c.error);
      EXPECT_EQ(input_error_of([&] { read_typed_inputs(c.kind, texts); }), c.error);
      continue;
    }
    EXPECT_EQ(reader.read(c.replacements), read_typed_inputs(c.kind, texts));
  }
}

TEST(WingSurface, IsTheTrapezoidArea) { EXPECT_EQ(trapezoid_wing_surface(10, 0.8, 0.5), 6.5); }

TEST(WingSurface, FieldTextHasNineSignificantDigitsOrIsEmpty) {
  struct Case {
    const char* b;
    const char* ls;
    const char* ln;
    const char* text;
  };
  for (const Case& c : {Case{"10", "0.8", "0.5", "6.5"}, Case{"10.67", "1.6", "1.36", "15.7916"},
                        Case{"20", "3.25002", "3.25002", "65.0004"}, Case{"3", "1", "1", "3"},
                        Case{"1", "0.3333333333", "0", ""}, Case{"-10", "0.8", "0.5", ""}, Case{"10", "0", "0.5", ""},
                        Case{"10", "0.8", "x", ""}, Case{"10", "0,8", "0.5", ""}, Case{"", "0.8", "0.5", ""}}) {
    EXPECT_EQ(surface_field_text(c.b, c.ls, c.ln), c.text) << c.b << " " << c.ls << " " << c.ln;
  }
  EXPECT_EQ(surface_field_text("7", "1", "0.1234567891"), "3.93209876");
}

TEST(FieldTexts, DefaultsFollowTheModulesAndSFollowsTheChords) {
  const FieldTexts box = field_texts(ModelKind::TorsionBox);
  EXPECT_EQ(box.at("S"), "6.5");
  EXPECT_EQ(box.at("G"), "2.769e10");
  EXPECT_EQ(box.at("t3"), "0.001");
  EXPECT_EQ(field_texts(ModelKind::NacaBox).at("naca_family"), "NACA 4");
  EXPECT_EQ(field_texts(ModelKind::FullNaca).at("naca_code"), "2412");
  EXPECT_EQ(field_texts(ModelKind::SolidRect, {{"b", "-10"}}).at("S"), "");
}

}  // namespace
}  // namespace orvanta
