// The main window's sixteen fields as a case file and back.
#include "quellis/solver/galerkin_case.h"

#include <gtest/gtest.h>

#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {
namespace {

TEST(GalerkinCase, HoldsAllSixteenFieldsInWindowOrderAndOpensAsTyped) {
  const casefile::CaseFile file = galerkin_case({{"G_GPa", "25"}, {"graphs", "9"}, {"L", "4.50"}});
  EXPECT_EQ(file.program, "quellis");
  EXPECT_EQ(file.model, "galerkin");
  ASSERT_EQ(file.inputs.size(), parameter_fields().size());
  for (std::size_t i = 0; i < file.inputs.size(); ++i) EXPECT_EQ(file.inputs[i].first, parameter_fields()[i].key);
  const FieldTexts texts = galerkin_case_fields(file);
  EXPECT_EQ(texts.at("L"), "4.50");  // as typed
  EXPECT_EQ(texts.at("graphs"), "9");
  EXPECT_EQ(texts.at("Cr"), parameter_fields()[1].default_text);
}

TEST(GalerkinCase, GivesTheDefaultsWhereTheCaseIsSilentAndRefusesAKeyThatIsNoField) {
  const FieldTexts texts = galerkin_case_fields({"quellis", "galerkin", {{"M", "6"}}});
  EXPECT_EQ(texts.size(), parameter_fields().size());
  EXPECT_EQ(texts.at("M"), "6");
  EXPECT_EQ(texts.at("V_max"), "100.0");
  EXPECT_THROW(galerkin_case_fields({"quellis", "galerkin", {{"span", "5"}}}), casefile::CaseFileError);
}

// A case means the same in the window and in the calculator: G in Pa sets
// the field held in GPa, units convert into the field's unit, and what does
// not read is refused naming the input, before any field could change.
TEST(GalerkinCase, ReadsValuesAsTheCalculatorDoes) {
  const FieldTexts texts = galerkin_case_fields({"quellis", "galerkin", {{"G", "30e9"}, {"L", "450cm"}}});
  EXPECT_EQ(texts.at("G_GPa"), "30.0");
  EXPECT_EQ(texts.at("L"), "4.5");
  const std::pair<casefile::CaseFile, std::string> refused[] = {
      {{"quellis", "galerkin", {{"G", "30e9"}, {"G_GPa", "30"}}},
       "inputs \"G\" and \"G_GPa\" both set the shear modulus"},
      {{"quellis", "galerkin", {{"L", "abc"}}}, "input L: 'abc' is not a number"},
      {{"quellis", "galerkin", {{"L", ""}}}, "input L: '' is not a number"},
      {{"quellis", "galerkin", {{"L", "45kg"}}}, "input L: 'kg' is not a known unit; a length takes m, cm, mm"},
  };
  for (const auto& [file, message] : refused) {
    try {
      galerkin_case_fields(file);
      ADD_FAILURE() << message;
    } catch (const casefile::CaseFileError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // Values that read but make no wing are refused with the window's message.
  EXPECT_THROW(galerkin_case_fields({"quellis", "galerkin", {{"L", "-5"}}}), InputError);
}

}  // namespace
}  // namespace quellis
