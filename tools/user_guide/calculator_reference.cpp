#include "tools/user_guide/calculator_reference.h"

#include <vector>

#include "orvanta/model/model_kind.h"
#include "quellis/solver/envelope_table.h"
#include "tools/user_guide/markdown_table.h"
#include "tools/wingdiv/classes_output.h"
#include "tools/wingdiv/command_line.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/galerkin_output.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/sweep_table.h"

namespace guide {
namespace {

std::string code_list(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + code_span(name);
  return list;
}

std::string header_list(const std::vector<wingdiv::OutputColumn>& columns) {
  return code_list(wingdiv::csv_header(columns));
}

std::vector<std::string> envelope_header() {
  std::vector<std::string> names;
  for (const quellis::EnvelopeColumn& column : quellis::envelope_columns()) names.push_back(column.header());
  return names;
}

std::string sweep_columns(wingdiv::Command command) {
  std::vector<std::string> names = wingdiv::csv_header(wingdiv::sweep_result_columns(command));
  names.push_back("error");
  return "the swept keys (`KEY [unit]`, a count by its key alone), then " + code_list(names);
}

}  // namespace

std::string synopsis_block() { return "```\n" + wingdiv::synopsis() + "```\n"; }

std::string csv_columns_markdown() {
  std::vector<MarkdownRow> rows;
  for (orvanta::ModelKind kind : orvanta::all_model_kinds) {
    rows.push_back({code_span("section " + std::string(orvanta::model_cli_name(kind))), "one",
                    header_list(wingdiv::section_columns(kind))});
  }
  rows.push_back({code_span("galerkin"), "one", header_list(wingdiv::galerkin_columns())});
  rows.push_back({code_span("compare"), "one", header_list(wingdiv::compare_columns())});
  rows.push_back({code_span("envelope"), "per altitude", code_list(envelope_header())});
  rows.push_back({code_span("sweep section MODEL"), "per point", sweep_columns(wingdiv::Command::SweepSection)});
  rows.push_back({code_span("sweep galerkin"), "per point", sweep_columns(wingdiv::Command::SweepGalerkin)});
  rows.push_back(
      {code_span("batch section MODEL") + ", " + code_span("batch galerkin") + ", " + code_span("batch compare"),
       "per case", "the columns of the command, then " + code_span("error")});
  rows.push_back({code_span("batch envelope"), "per altitude of each case",
                  code_span("line") + " (of the case in the input), the columns of " + code_span("envelope") +
                      ", then " + code_span("error") +
                      "; a case without altitudes (it failed, or the wing does not diverge) has one record"});
  rows.push_back({code_span("classes"), "per class", header_list(wingdiv::classes_columns())});
  return markdown_table({{"Command"}, {"Records"}, {"Columns"}}, rows);
}

}  // namespace guide
