#include "tools/user_guide/class_table.h"

#include <fmt/format.h>

#include "orvanta/model/aircraft_classes.h"
#include "tools/user_guide/markdown_table.h"

namespace guide {

std::string class_table_markdown() {
  std::vector<MarkdownRow> rows;
  for (const orvanta::ClassCorrection& c : orvanta::get_class_corrections()) {
    // gamma as `wingdiv classes` writes it
    rows.push_back({code_span(c.name), fmt::format("{:g}", c.gamma), c.gamma_range, code_span(c.Lt_note)});
  }
  return markdown_table({{"Class (as typed for `--class`)"}, {"gamma", true}, {"gamma range"}, {"Torsional length"}},
                        rows);
}

}  // namespace guide
