#pragma once
// Page and sketch look-ups for the page and drawing tests: lines found by
// their text, whole pages compared with their listing.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/presentation/pages/page.h"

namespace test_support {

// The first line that begins with `prefix`; fails the test when there is none.
inline orvanta::PageLine line_starting(const orvanta::Page& page, const std::string& prefix) {
  for (const orvanta::PageItem& item : page) {
    const auto* line = std::get_if<orvanta::PageLine>(&item);
    if (line && line->text.starts_with(prefix)) return *line;
  }
  ADD_FAILURE() << "no line starting \"" << prefix << "\"";
  return {};
}

inline std::optional<orvanta::drawing::TextShape> find_text(const orvanta::drawing::Sketch& sketch,
                                                            const std::string& text) {
  for (const auto& shape : sketch.shapes) {
    if (const auto* t = std::get_if<orvanta::drawing::TextShape>(&shape); t && t->text == text) return *t;
  }
  return std::nullopt;
}

// Line style of a page as the tables write it.
struct ExpectedLine {
  std::string text;
  bool bold = false;
  std::string colour = "black";
  int pady = 2;
  int size = 10;
  bool prefix_only = false;  // the expected value has fewer digits than the page prints
};

inline ExpectedLine title(std::string text, int pady) { return {std::move(text), true, "navy", pady, 12}; }
inline ExpectedLine heading(std::string text, int pady) { return {std::move(text), true, "darkgreen", pady, 11}; }
inline ExpectedLine formula(std::string text) { return {std::move(text), true, "purple", 2, 10}; }
inline ExpectedLine emphasis(std::string text) { return {std::move(text), true, "darkblue", 2, 10}; }
inline ExpectedLine red(std::string text) { return {std::move(text), true, "red", 2, 10}; }
inline ExpectedLine plain(std::string text) { return {std::move(text)}; }
inline ExpectedLine starts(std::string text) {
  ExpectedLine line{std::move(text)};
  line.prefix_only = true;
  return line;
}

// Every line of the page in order: text, bold, colour name, pady and size.
inline void expect_page(const orvanta::Page& page, const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(page.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + expected[i].text);
    const auto* line = std::get_if<orvanta::PageLine>(&page[i]);
    ASSERT_NE(line, nullptr);
    if (expected[i].prefix_only) {
      EXPECT_EQ(line->text.substr(0, expected[i].text.size()), expected[i].text);
    } else {
      EXPECT_EQ(line->text, expected[i].text);
    }
    EXPECT_EQ(line->bold, expected[i].bold);
    EXPECT_EQ(line->colour, expected[i].colour);
    EXPECT_EQ(line->pady, expected[i].pady);
    EXPECT_EQ(line->size, expected[i].size);
  }
}

}  // namespace test_support
