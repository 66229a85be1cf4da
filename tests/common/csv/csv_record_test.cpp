// Quoting as RFC 4180 states it: only fields with a comma, a quote or a line
// break are enclosed, inner quotes doubled; records end with CR LF.
#include "common/csv/csv_record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace csv {
namespace {

TEST(CsvRecord, FieldsWithCommaQuoteOrLineBreakAreQuotedWithInnerQuotesDoubled) {
  struct Case {
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"theta [deg]", "theta [deg]"},   {"a,b", "\"a,b\""},           {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""}, {"cr\rhere", "\"cr\rhere\""}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(csv_field(c.text), c.written) << c.text;
}

TEST(CsvRecord, JoinsQuotedFieldsAndEndsWithCrLf) {
  EXPECT_EQ(csv_record({"b [m]", "GA avion, Cessna", "", "5\""}), "b [m],\"GA avion, Cessna\",,\"5\"\"\"\r\n");
  EXPECT_EQ(csv_record({}), "\r\n");
}

// A design table comes back in as csv_record wrote it.
TEST(CsvRecord, ReadsBackWhatItWritesOnOneLine) {
  const std::vector<std::vector<std::string>> records = {
      {"b", "ls"}, {"GA avion, Cessna", "", "5\""}, {"\"", ",", "\"\""}, {""}, {"", ""}, {"Lovački avion", "2412"}};
  for (const std::vector<std::string>& fields : records) {
    std::string line = csv_record(fields);
    line.resize(line.size() - 2);
    EXPECT_EQ(read_csv_record(line), fields) << line;
  }
}

TEST(CsvRecord, RefusesAQuoteLeftOpenOrTextAfterAClosingQuote) {
  for (const char* line : {"\"open", "a,\"b", "\"a\"b,c", "\"a\"\""})
    EXPECT_EQ(read_csv_record(line), std::nullopt) << line;
  // A quote inside an unquoted field is a character of it.
  EXPECT_EQ(read_csv_record("5\",x"), (std::vector<std::string>{"5\"", "x"}));
}

}  // namespace
}  // namespace csv
