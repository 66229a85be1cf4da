#include "common/language/po_catalog.h"

#include <gtest/gtest.h>

namespace language {
namespace {

TEST(PoCatalog, ReadsEntriesJoinsContinuedLinesAndResolvesEscapes) {
  const PoCatalog catalog = read_po_catalog(
      "# translator's note\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "#: quellis/gui/galerkin_app.cpp\n"
      "msgid \"Calculate\"\n"
      "msgstr \"Izračunaj\"\n"
      "\n"
      "msgid \"\"\n"
      "\"Line one\\n\"\n"
      "\"say \\\"two\\\"\\t\\\\\"\n"
      "msgstr \"Red jedan\\nreci \\\"dva\\\"\\t\\\\\"\n");
  const PoCatalog expected{{"Calculate", "Izračunaj"}, {"Line one\nsay \"two\"\t\\", "Red jedan\nreci \"dva\"\t\\"}};
  EXPECT_EQ(catalog, expected);  // the header entry (empty msgid) is no text
}

TEST(PoCatalog, AContextKeepsTwoTranslationsOfOneTextApart) {
  const PoCatalog catalog = read_po_catalog(
      "msgid \"Open\"\nmsgstr \"Otvori\"\n"
      "msgctxt \"state\"\nmsgid \"Open\"\nmsgstr \"Otvoren\"\n");
  EXPECT_EQ(catalog.at("Open"), "Otvori");
  EXPECT_EQ(catalog.at(catalog_key("state", "Open")), "Otvoren");
}

TEST(PoCatalog, AnEntryWithoutATrustedTranslationIsLeftOutSoItsMsgidShows) {
  const PoCatalog catalog = read_po_catalog(
      "msgid \"Help\"\nmsgstr \"\"\n\n"
      "#, fuzzy, c-format\nmsgid \"Exit\"\nmsgstr \"Izlaz iz svega\"\n"
      "msgid \"Intro\"\nmsgstr \"Uvod\"\n");  // the next entry is trusted again
  const PoCatalog expected{{"Intro", "Uvod"}};
  EXPECT_EQ(catalog, expected);
}

TEST(PoCatalog, RefusesMalformedTextNamingTheLine) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"msgid \"a\"\nmsgstr b\n", "line 2"},         // unquoted
      {"msgid \"a\"\nmsgstr \"b\\q\"\n", "line 2"},  // unknown escape
      {"msgid \"a\"\n\nmsgstr \"b\"\n", "line 2"},   // the blank line ends an entry without msgstr
      {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", "line 5"},  // twice
      {"msgid \"a\"\nmsgstr \"b\"\nmsgfoo \"c\"\n", "line 3"},                 // unknown keyword
      {"\"stray\"\n", "line 1"},                                               // continuation without keyword
      {"msgid \"a\"\n", "line 1"},                                             // no msgstr at the end
  };
  for (const auto& c : cases) {
    try {
      read_po_catalog(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PoSyntaxError& error) {
      EXPECT_NE(std::string(error.what()).find(c.line), std::string::npos) << c.text << " -> " << error.what();
    }
  }
}

}  // namespace
}  // namespace language
