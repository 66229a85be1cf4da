#include "tools/user_guide/guide_content.h"

#include <string_view>

#include "tools/user_guide/calculator_reference.h"
#include "tools/user_guide/class_table.h"
#include "tools/user_guide/command_example.h"
#include "tools/user_guide/generated_blocks.h"
#include "tools/user_guide/input_tables.h"

namespace guide {
namespace {

constexpr std::string_view wingdiv_prefix = "wingdiv ";
constexpr std::string_view case_file_prefix = "case file of wingdiv ";
constexpr std::string_view designs_prefix = "designs.csv and wingdiv ";

// Wing designs as a spreadsheet exports them: a header of keys, one design a
// line, an empty field where the design keeps the reference wing's value.
constexpr std::string_view designs_csv =
    "L,Cr,Ct,t,G_GPa\n"
    "4.5,0.8,0.5,1mm,27.69\n"
    "5,0.9,0.5,1.2mm,27.69\n"
    "5.5,0.9,0.45,1.2mm,72\n"
    "6,1.0,0.5,1.5mm,\n";

}  // namespace

std::string generated_content(const std::string& directive) {
  if (directive == "classes") return class_table_markdown();
  if (directive == "section inputs") return section_input_table_markdown();
  if (directive == "galerkin inputs") return galerkin_input_table_markdown();
  if (directive == "naca codes") return naca_code_table_markdown();
  if (directive == "synopsis") return synopsis_block();
  if (directive == "csv columns") return csv_columns_markdown();
  if (directive.starts_with(wingdiv_prefix)) return command_example(directive.substr(wingdiv_prefix.size()));
  if (directive.starts_with(designs_prefix)) {
    return command_example_with_file("designs.csv", std::string(designs_csv), directive.substr(designs_prefix.size()));
  }
  if (directive.starts_with(case_file_prefix)) return case_file_example(directive.substr(case_file_prefix.size()));
  throw GuideError("unknown directive \"" + directive + "\"");
}

std::string regenerated(const std::string& text) { return fill_generated_blocks(text, generated_content); }

}  // namespace guide
