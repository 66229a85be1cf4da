#include "tools/wingdiv/calculation_inputs.h"

#include <iostream>

#include "orvanta/model/section_case.h"
#include "quellis/solver/galerkin_case.h"
#include "tools/wingdiv/case_io.h"

namespace wingdiv {
namespace {

constexpr std::string_view section_program = orvanta::section_case_program;
constexpr std::string_view galerkin_program = quellis::galerkin_case_program;
constexpr std::string_view galerkin_model = quellis::galerkin_case_model;

// --class NAME is aircraft_class=NAME typed last.
std::vector<Assignment> with_class(const Request& request, std::vector<Assignment> typed) {
  if (request.aircraft_class) typed.push_back({"aircraft_class", *request.aircraft_class});
  return typed;
}

std::optional<CaseSource> case_of(const Request& request, std::string_view program, std::string_view model) {
  if (!request.case_path) return std::nullopt;
  return read_case(*request.case_path, program, model);
}

CollectedInputs collected(const Request& request, const std::vector<InputKey>& keys, std::string_view program,
                          std::string_view model, const std::vector<Assignment>& typed) {
  return collect_inputs(keys, case_of(request, program, model), typed, unread_case_fields(request.command));
}

}  // namespace

void print_warnings(const std::vector<std::string>& warnings, const Request& request) {
  if (request.quiet) return;
  for (const std::string& warning : warnings) std::cerr << "wingdiv: warning: " << warning << "\n";
}

std::vector<Assignment> assignments_of(const Request& request) {
  std::vector<Assignment> assignments;
  for (const std::string& argument : request.assignments) assignments.push_back(split_assignment(argument));
  return assignments;
}

CollectedInputs section_inputs(const Request& request, orvanta::ModelKind kind, const std::vector<Assignment>& typed) {
  return collected(request, section_keys(kind), section_program, orvanta::model_cli_name(kind),
                   with_class(request, typed));
}

CollectedInputs galerkin_inputs(const Request& request, const std::vector<Assignment>& typed) {
  return collected(request, command_keys(request.command), galerkin_program, galerkin_model, typed);
}

CollectedInputs compare_inputs(const Request& request, const std::vector<Assignment>& typed) {
  return collected(request, command_keys(request.command), galerkin_program, galerkin_model,
                   with_class(request, typed));
}

}  // namespace wingdiv
