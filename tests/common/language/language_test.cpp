#include "common/language/language.h"

#include <gtest/gtest.h>

#include "common/language/embedded_catalogs.h"
#include "common/language/po_catalog.h"

namespace language {
namespace {

// Leaves the default language behind, whatever a test chose.
class LanguageTest : public ::testing::Test {
 protected:
  void TearDown() override { set(Choice::Default); }
};

TEST_F(LanguageTest, WithoutAChoiceEveryTextIsItsMsgid) {
  EXPECT_EQ(current(), Choice::Default);
  EXPECT_EQ(text("Calculate"), "Calculate");
  EXPECT_EQ(text("Parametar {} mora biti pozitivan."), "Parametar {} mora biti pozitivan.");
  EXPECT_EQ(format("Parametar {} mora biti pozitivan.", "Semi-span L [m]"),
            "Parametar Semi-span L [m] mora biti pozitivan.");
}

TEST_F(LanguageTest, AChosenLanguageTranslatesAndATextMissingFromItsCatalogShowsAsWritten) {
  set(Choice::Serbian);
  EXPECT_EQ(text("Calculate"), "Izračunaj");
  EXPECT_EQ(text("no such text in any catalog"), "no such text in any catalog");
  set(Choice::English);
  EXPECT_EQ(format("Parametar {} mora biti pozitivan.", "Semi-span L [m]"),
            "Parameter Semi-span L [m] must be positive.");
}

TEST(LanguageFormat, ATranslationWhosePlaceholdersDoNotFitGivesWayToTheMsgid) {
  EXPECT_EQ(format_translation("Parametar {} {}", "Parameter {}", "L"), "Parameter L");  // one argument short
  EXPECT_EQ(format_translation("Parametar {:d}", "Parameter {}", "L"), "Parameter L");   // a text as an integer
  EXPECT_EQ(format_translation("Parametar {}", "Parameter {}", "L"), "Parametar L");
}

TEST_F(LanguageTest, BothCompiledCatalogsRead) {
  EXPECT_NO_THROW(read_po_catalog(english_catalog_text()));
  EXPECT_NO_THROW(read_po_catalog(serbian_catalog_text()));
}

}  // namespace
}  // namespace language
