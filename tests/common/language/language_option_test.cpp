#include "common/language/language_option.h"

#include <vector>

#include <gtest/gtest.h>

namespace language {
namespace {

std::optional<std::string> option_of(std::vector<const char*> args) {
  args.insert(args.begin(), "program");
  return language_option(static_cast<int>(args.size()), args.data());
}

TEST(LanguageOption, FindsTheValueInEitherFormTheLastOneCounting) {
  EXPECT_EQ(option_of({}), std::nullopt);
  EXPECT_EQ(option_of({"--self-test", "--lang", "en"}), "en");
  EXPECT_EQ(option_of({"--lang=sr", "-platform", "offscreen"}), "sr");
  EXPECT_EQ(option_of({"--lang", "en", "--lang=sr"}), "sr");
  EXPECT_EQ(option_of({"--lang"}), "");  // a missing value names no language
  EXPECT_EQ(option_of({"--language", "en"}), std::nullopt);
}

TEST(LanguageOption, TheOptionDecidesBeforeTheVariable) {
  const struct {
    std::optional<std::string_view> option;
    const char* variable;
    std::optional<Choice> chosen;
  } cases[] = {
      {std::nullopt, nullptr, std::nullopt}, {std::nullopt, "", std::nullopt},  // set but empty: as unset
      {std::nullopt, "sr", Choice::Serbian}, {"en", "sr", Choice::English},
      {"sr", "xx", Choice::Serbian},  // the variable is not read when the option chose
  };
  for (const auto& c : cases) {
    const StartChoice start = start_choice(c.option, c.variable);
    EXPECT_EQ(start.choice, c.chosen);
    EXPECT_EQ(start.problem, "");
  }
}

TEST(LanguageOption, AValueNamingNoLanguageIsRefusedWithTheValueAndTheChoices) {
  const StartChoice from_option = start_choice("EN", "sr");
  EXPECT_EQ(from_option.choice, std::nullopt);
  EXPECT_EQ(from_option.problem, "unknown language 'EN' in --lang (choices: en, sr)");
  EXPECT_EQ(start_choice(std::nullopt, "de").problem, "unknown language 'de' in WINGDIV_LANG (choices: en, sr)");
  EXPECT_EQ(start_choice("", nullptr).problem, "unknown language '' in --lang (choices: en, sr)");
}

}  // namespace
}  // namespace language
