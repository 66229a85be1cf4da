#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "orvanta/model/input_error.h"
#include "orvanta/model/section_case.h"
#include "orvanta/model/section_model.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/output_files.h"
#include "tools/wingdiv/section_calculation.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/section_reports.h"

namespace wingdiv {
namespace {

// The same file named by two options would keep only one of the files.
void require_different_files(const Request& request) {
  const std::vector<std::pair<const char*, std::string>> named = {{"--save-case", request.save_case_path.value_or("")},
                                                                  {"--txt", request.reports.txt},
                                                                  {"--pdf", request.reports.pdf},
                                                                  {"--detailed-pdf", request.reports.detailed_pdf}};
  for (std::size_t a = 0; a < named.size(); ++a) {
    for (std::size_t b = a + 1; b < named.size(); ++b) {
      if (named[a].second.empty() || named[b].second.empty()) continue;
      std::error_code ignored;
      if (std::filesystem::weakly_canonical(named[a].second, ignored) ==
          std::filesystem::weakly_canonical(named[b].second, ignored)) {
        throw UsageProblem(std::string(named[a].first) + " and " + named[b].first + " name the same file '" +
                           named[b].second + "'");
      }
    }
  }
}

void require_reports_of(orvanta::ModelKind kind, const Request& request) {
  if (!request.reports.detailed_pdf.empty() && kind != orvanta::ModelKind::TorsionBox) {
    throw UsageProblem("--detailed-pdf is the report of torsion_box only");
  }
  require_different_files(request);
}

std::string section_output_of(const Request& request, orvanta::ModelKind kind, const orvanta::AnyResults& results) {
  switch (request.format) {
    case OutputFormat::Json: return section_results_json(kind, results);
    case OutputFormat::Csv: return section_results_csv(kind, results);
    case OutputFormat::Text: break;
  }
  return section_results_text(results);
}

}  // namespace

int run_section(const Request& request) {
  const orvanta::ModelKind kind = *orvanta::model_kind_from_cli_name(request.model);
  require_reports_of(kind, request);
  const CollectedInputs inputs = section_inputs(request, kind, assignments_of(request));
  std::string output;
  std::vector<OutputFile> files;
  try {
    const orvanta::AnyResults results = compute_section_texts(kind, inputs.fields);
    output = section_output_of(request, kind, results);
    if (request.save_case_path) {
      files.push_back(case_output_file(*request.save_case_path, orvanta::section_case(kind, inputs.fields)));
    }
    if (request.reports.asked()) {
      if (const auto failure = render_section_reports(request.reports, kind, results, files)) {
        std::cerr << *failure << "\n";
        return 1;
      }
    }
  } catch (const orvanta::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  if (const auto failure = write_output_files(files)) {
    std::cerr << *failure << "\n";
    return 1;
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
