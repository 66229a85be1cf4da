// The case file format: what is written reads back the same, and every text
// that is not a case of this version is refused with the reason.
#include "common/case_file_format/case_file.h"

#include <string>

#include <gtest/gtest.h>

namespace casefile {
namespace {

TEST(CaseFile, RoundTripKeepsTextsExactlyAndInOrder) {
  const CaseFile written{"orvanta",
                         "naca_box",
                         {{"t1", "1e-3"},
                          {"b", " 10 "},
                          {"aircraft_class", "GA avion (Cessna 172)"},
                          {"naca_family", "NACA 5"},
                          {"naca_code", "23012"},
                          {"note", "\"quoted\", ćšž"}}};
  const std::string text = case_file_text(written);
  EXPECT_TRUE(text.starts_with("{\n  \"format\": \"wingdiv-case\",\n  \"version\": 1,\n  \"program\": \"orvanta\""))
      << text;
  const CaseFile read = read_case_file(text);
  EXPECT_EQ(read.program, written.program);
  EXPECT_EQ(read.model, written.model);
  EXPECT_EQ(read.inputs, written.inputs);
}

TEST(CaseFile, RefusesWhatIsNotACaseOfThisVersion) {
  const std::string head = R"({"format": "wingdiv-case", "version": 1, "program": "quellis", "model": "galerkin", )";
  struct Refused {
    std::string text;
    std::string reason;
  };
  const Refused cases[] = {
      {"", "not valid JSON"},
      {"{\"format\": ", "not valid JSON"},
      {"[1, 2]", "not a case file (no JSON object)"},
      {R"({"format": "other", "version": 1})", "not a case file (\"format\" is not \"wingdiv-case\")"},
      {R"({"version": 1})", "no \"format\" entry"},
      {R"({"format": "wingdiv-case", "version": 2})", "version 2 is newer than this program reads (1)"},
      {R"({"format": "wingdiv-case", "version": "1"})", "\"version\" is not a whole number"},
      {R"({"format": "wingdiv-case", "version": 0})", "version 0 is not a case file version"},
      {R"({"format": "wingdiv-case", "version": 1, "model": "galerkin", "inputs": {}})", "no \"program\" entry"},
      {head + R"("inputs": [])" + "}", "\"inputs\" is not an object of key and text"},
      {head + R"("inputs": {"L": 5})" + "}", "input \"L\" is not a text"},
      {head + "\"inputs\": {\"L\": \"\xC3\x28\"}}", "not valid JSON"},
  };
  for (const Refused& c : cases) {
    try {
      read_case_file(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const CaseFileError& error) {
      EXPECT_EQ(error.what(), c.reason) << c.text;
    }
  }
}

TEST(CaseFile, ACaseOfAnotherProgramOrModelIsNamedInTheError) {
  const CaseFile galerkin{"quellis", "galerkin", {}};
  EXPECT_NO_THROW(require_case_of(galerkin, "quellis", "galerkin"));
  try {
    require_case_of(galerkin, "orvanta", "torsion_box");
    ADD_FAILURE();
  } catch (const CaseFileError& error) {
    EXPECT_STREQ(error.what(), "a case of quellis (galerkin), not of orvanta (torsion_box)");
  }
  EXPECT_THROW(require_case_of({"orvanta", "solid_rect", {}}, "orvanta", "torsion_box"), CaseFileError);
}

}  // namespace
}  // namespace casefile
