#include "tools/wingdiv/calculation_inputs.h"

#include <algorithm>
#include <iostream>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_warnings.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_case.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_case.h"
#include "quellis/solver/parameter_warnings.h"
#include "tools/method_comparison/torsion_box_texts.h"
#include "tools/wingdiv/case_io.h"
#include "tools/wingdiv/wing_arguments.h"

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

std::string_view default_eta() {
  return orvanta::find_input_field(orvanta::ModelKind::TorsionBox, "eta")->default_text;
}

std::vector<std::string> english(const std::vector<units::InputWarning>& warnings) {
  std::vector<std::string> texts;
  for (const units::InputWarning& warning : warnings) texts.push_back(warning.english);
  return texts;
}

// The characteristic section's own doubt in a comparison: eta beyond the tip.
std::vector<std::string> eta_warnings(const FieldTexts& wing, const std::string& eta,
                                      const std::string& aircraft_class) {
  constexpr orvanta::ModelKind box = orvanta::ModelKind::TorsionBox;
  std::vector<std::string> texts;
  try {
    const orvanta::Inputs inputs =
        orvanta::read_typed_inputs(box, comparison::torsion_box_texts(read_wing(wing), eta, aircraft_class));
    for (const units::InputWarning& warning : orvanta::section_warnings(box, inputs)) {
      if (warning.key == "eta") texts.push_back(warning.english);
    }
  } catch (const orvanta::InputError&) {
    // the comparison reports it
  } catch (const quellis::SolverError&) {
    // the comparison reports it
  }
  return texts;
}

}  // namespace

std::optional<CaseSource> section_case_of(const Request& request, orvanta::ModelKind kind) {
  if (!request.case_path) return std::nullopt;
  return read_case(*request.case_path, section_program, orvanta::model_cli_name(kind),
                   [kind](const casefile::CaseFile& file) {
                     try {
                       return orvanta::section_case_inputs(kind, file);
                     } catch (const orvanta::InputError& error) {
                       throw casefile::CaseFileError(error.what());
                     }
                   });
}

std::optional<CaseSource> galerkin_case_of(const Request& request) {
  if (!request.case_path) return std::nullopt;
  return read_case(*request.case_path, galerkin_program, galerkin_model, quellis::galerkin_case_inputs);
}

std::vector<std::string> section_warnings(orvanta::ModelKind kind, const FieldTexts& fields) {
  try {
    return section_warnings_of(kind, orvanta::read_typed_inputs(kind, fields));
  } catch (const orvanta::InputError&) {
    return {};  // the calculation reports it
  }
}

std::vector<std::string> galerkin_warnings(const FieldTexts& fields) {
  try {
    return galerkin_warnings_of(read_wing(fields));
  } catch (const quellis::SolverError&) {
    return {};  // the calculation reports it
  }
}

std::vector<std::string> section_warnings_of(orvanta::ModelKind kind, const orvanta::Inputs& inputs) {
  return english(orvanta::section_warnings(kind, inputs));
}

std::vector<std::string> galerkin_warnings_of(const quellis::WingParameters& wing) {
  return english(quellis::parameter_warnings(wing));
}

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
  return section_inputs(request, kind, section_case_of(request, kind), typed);
}

CollectedInputs section_inputs(const Request& request, orvanta::ModelKind kind,
                               const std::optional<CaseSource>& case_source, const std::vector<Assignment>& typed) {
  CollectedInputs collected =
      collect_inputs(section_keys(kind), case_source, with_class(request, typed), unread_case_fields(request.command));
  collected.warnings = section_warnings(kind, collected.fields);
  return collected;
}

CollectedInputs galerkin_inputs(const Request& request, const std::vector<Assignment>& typed) {
  return galerkin_inputs(request, galerkin_case_of(request), typed);
}

CollectedInputs galerkin_inputs(const Request& request, const std::optional<CaseSource>& case_source,
                                const std::vector<Assignment>& typed) {
  CollectedInputs collected =
      collect_inputs(command_keys(request.command), case_source, typed, unread_case_fields(request.command));
  collected.warnings = galerkin_warnings(collected.fields);
  return collected;
}

CollectedInputs compare_inputs(const Request& request, const std::vector<Assignment>& typed) {
  return compare_inputs(request, galerkin_case_of(request), typed);
}

CollectedInputs compare_inputs(const Request& request, const std::optional<CaseSource>& case_source,
                               const std::vector<Assignment>& typed) {
  CollectedInputs collected = collect_inputs(command_keys(request.command), case_source, with_class(request, typed),
                                             unread_case_fields(request.command));
  FieldTexts wing = collected.fields;
  const auto eta_text = wing.extract("eta");
  const auto class_text = wing.extract("aircraft_class");
  collected.warnings = galerkin_warnings(wing);
  const std::vector<std::string> eta =
      eta_warnings(wing, eta_text ? eta_text.mapped() : std::string(default_eta()),
                   class_text ? class_text.mapped() : std::string(orvanta::default_aircraft_class));
  collected.warnings.insert(collected.warnings.end(), eta.begin(), eta.end());
  return collected;
}

}  // namespace wingdiv
