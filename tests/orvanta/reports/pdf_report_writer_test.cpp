// Page breaks of the PDF writer: a heading never stays alone at the foot of a
// page, and a heading that fits with what follows it does not move.
#include "orvanta/reports/documents/pdf_report_writer.h"

#include <string>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/orvanta/reports/pdf_probe.h"

namespace orvanta {
namespace {

// A plain heading has no box; keep_with_next asks the writer to put it on the same page as the
// block that follows it.
ParagraphStyle plain_heading() { return {.bold = true, .size = 13, .leading = 16, .keep_with_next = true}; }

// The boxed heading adds a background and padding, so it is taller than its leading alone, and the
// page-break decision has to count that extra height.
ParagraphStyle boxed_heading() {
  return {.bold = true, .size = 12, .leading = 15, .background = "#dbeafe", .padding = {5, 6, 5, 6},
          .keep_with_next = true};
}

enum class Follower { Image, Table };

// One scenario: the heading style, what follows the heading, how many body lines come before it,
// and the pages where the heading and the follower are expected.
struct HeadingCase {
  const char* name;
  ParagraphStyle heading;
  Follower follower;
  int lines_above;  // of 12 pt; the page holds 62 with these margins
  int heading_page;
  int follower_page;
  double image_height_mm = 100;
  bool under_a_chapter = false;  // a second heading right above the first
};

// Builds lines_above numbered body paragraphs, an optional "Poglavlje" heading in the same style,
// the heading, a space of 6, the follower and a closing "Kraj" paragraph; "Kraj" has to land on
// follower_page too, because the page count is checked against that page.
ReportDocument document_for(const HeadingCase& c) {
  ReportDocument doc;
  doc.margins_mm = {16, 15, 16, 15};
  for (int line = 1; line <= c.lines_above; ++line) doc.paragraph("Red " + std::to_string(line), {});
  if (c.under_a_chapter) doc.paragraph("Poglavlje", c.heading);
  doc.paragraph("Naslov odeljka", c.heading);
  doc.space(6);
  if (c.follower == Follower::Image) {
    // The image is an empty sketch placed with 170 and image_height_mm as its size; the 255 case
    // makes it taller than the room below a heading that opens a page.
    doc.blocks.emplace_back(ReportImage{drawing::Sketch{.width = 300, .height = 180, .shapes = {}}, 170, c.image_height_mm});
  } else {
    TextTable rows(12, {"ćelija", "vrednost"});
    doc.blocks.emplace_back(ReportTable{rows, {.column_widths_mm = {60, 40}}});
  }
  doc.paragraph("Kraj", {});
  return doc;
}

TEST(PdfReportWriter, AHeadingStandsOnThePageOfWhatFollowsIt) {
  // Worked case: with 0 lines above, the heading opens page 1 and the 255 image cannot fit below
  // it. Moving the heading would gain nothing, so it stays on page 1 and only the image goes to
  // page 2.
  const std::vector<HeadingCase> cases = {
      {"plain heading, room below", plain_heading(), Follower::Image, 30, 1, 1},
      {"plain heading, drawing does not fit", plain_heading(), Follower::Image, 45, 2, 2},
      {"plain heading at the foot", plain_heading(), Follower::Image, 59, 2, 2},
      {"boxed heading, room below", boxed_heading(), Follower::Image, 30, 1, 1},
      {"boxed heading, drawing does not fit", boxed_heading(), Follower::Image, 45, 2, 2},
      {"boxed heading at the foot", boxed_heading(), Follower::Table, 58, 2, 2},
      {"heading opening the page, drawing taller than the room", boxed_heading(), Follower::Image, 0, 1, 2, 255},
      {"two headings at the foot", boxed_heading(), Follower::Image, 56, 2, 2, 100, true},
  };
  const auto fonts = find_pdf_fonts(current_view_font_lookup());
  ASSERT_TRUE(fonts);
  QTemporaryDir folder;
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = folder.filePath("keep.pdf");
    // Every case writes to the same path and overwrites the previous file; the assertion treats a
    // false result as a successful write.
    ASSERT_FALSE(write_pdf_report(document_for(c), *fonts, file));
    EXPECT_EQ(pdf_probe::page_of_line(file, "Naslov odeljka"), c.heading_page);
    if (c.under_a_chapter) {
      EXPECT_EQ(pdf_probe::page_of_line(file, "Poglavlje"), c.heading_page);
    }
    if (c.follower == Follower::Image) {
      EXPECT_EQ(pdf_probe::image_pages(file), std::vector<int>{c.follower_page});
    } else {
      // For a table, the text of the follower page must contain the two header cells side by side.
      EXPECT_NE(pdf_probe::page_text(file, c.follower_page).find("ćelija vrednost"), std::string::npos);
    }
    EXPECT_EQ(pdf_probe::page_count(file), c.follower_page);  // no empty page on the way
  }
}

}  // namespace
}  // namespace orvanta
