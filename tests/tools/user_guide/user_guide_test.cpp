// The machinery of the guide's generated parts: blocks found and filled
// between their markers only, faults in the markers named by line, command
// lines split as a shell splits them, and an example that fails stops the
// generation instead of landing in the guide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/user_guide/command_example.h"
#include "tools/user_guide/generated_blocks.h"
#include "tools/user_guide/relative_links.h"
#include "tools/user_guide/shell_words.h"

namespace guide {
namespace {

std::string content_of(const std::string& directive) { return "[" + directive + "]\n"; }

TEST(GeneratedBlocks, OnlyTheTextBetweenTheMarkersIsReplaced) {
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"no block\n", "no block\n"},
      {"a\n<!-- generated: x -->\nold\nlines\n<!-- end generated -->\nb\n",
       "a\n<!-- generated: x -->\n[x]\n<!-- end generated -->\nb\n"},
      // an empty block gets its content
      {"<!-- generated: x -->\n<!-- end generated -->\n", "<!-- generated: x -->\n[x]\n<!-- end generated -->\n"},
      // two blocks, each its own directive; the end line may close the file
      {"<!-- generated: x -->\n1\n<!-- end generated -->\nmid\n<!-- generated: y z -->\n2\n<!-- end generated -->",
       "<!-- generated: x -->\n[x]\n<!-- end generated -->\nmid\n<!-- generated: y z -->\n[y z]\n<!-- end "
       "generated -->"},
      // a marker quoted inside a line is text
      {"see `<!-- generated: x -->`\n", "see `<!-- generated: x -->`\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(fill_generated_blocks(c.text, content_of), c.filled) << c.text;
}

TEST(GeneratedBlocks, AFaultyMarkerIsNamedByItsLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"a\n<!-- generated: x -->\nold\n", "the generated block \"x\" has no \"<!-- end generated -->\""},
      {"a\nb\n<!-- end generated -->\n", "line 3: \"<!-- end generated -->\" without a generated block"},
      {"<!-- generated: x -->\n<!-- generated: y -->\n<!-- end generated -->\n",
       "line 2: a generated block opens inside the block \"x\""},
  };
  for (const Case& c : cases) {
    try {
      generated_blocks(c.text);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const GuideError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ShellWords, QuotedPartsStayOneWordWithoutTheirQuotes) {
  EXPECT_EQ(
      shell_words(R"x(section naca_box naca_family="NACA 5"  --class "GA avion (Cessna 172)")x"),
      (std::vector<std::string>{"section", "naca_box", "naca_family=NACA 5", "--class", "GA avion (Cessna 172)"}));
  EXPECT_THROW(shell_words(R"x(section --class "Jedrilica)x"), GuideError);
}

TEST(RelativeLinks, PathsOfLinksAndPicturesWithoutAnchorsAddressesAndBareAnchors) {
  const std::string text =
      "![a](guide/a.png) [b](validation.md#table) <img src=\"guide/b.png\" width=\"200\"> "
      "[c](https://example.org/x.png) [d](#inputs) [e](../README.md)";
  EXPECT_EQ(relative_link_targets(text),
            (std::vector<std::string>{"guide/a.png", "validation.md", "guide/b.png", "../README.md"}));
}

TEST(CommandExample, ShowsTheCommandAndItsOutput) {
  const std::string example = command_example("classes --csv");
  EXPECT_TRUE(example.starts_with("```console\n$ wingdiv classes --csv\nname,gamma [-],")) << example;
  EXPECT_TRUE(example.ends_with("\n```\n")) << example;
  // CSV records end in CR LF; a Markdown document's lines do not.
  EXPECT_EQ(example.find('\r'), std::string::npos);
}

TEST(CommandExample, AFailingCommandStopsTheGuideWithItsMessage) {
  try {
    command_example("section torsion_box b=abc");
    ADD_FAILURE() << "no error";
  } catch (const GuideError& error) {
    EXPECT_NE(std::string(error.what()).find("b: 'abc' is not a number"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace guide
