#include <iostream>
#include <string>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "quellis/solver/errors.h"
#include "tools/method_comparison/method_comparison.h"
#include "tools/wingdiv/calculation_inputs.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

// eta and the class are the characteristic section's; the rest is the Galerkin wing.
std::string take(FieldTexts& typed, const std::string& key, std::string_view fallback) {
  const auto found = typed.find(key);
  if (found == typed.end()) return std::string(fallback);
  std::string text = found->second;
  typed.erase(found);
  return text;
}

std::string compare_output_of(const Request& request, const comparison::MethodComparison& c) {
  switch (request.format) {
    case OutputFormat::Json: return compare_json(c);
    case OutputFormat::Csv: return compare_csv(c);
    case OutputFormat::Text: break;
  }
  return compare_text(c);
}

}  // namespace

int run_compare(const Request& request) {
  CollectedInputs inputs = compare_inputs(request, assignments_of(request));
  FieldTexts& typed = inputs.fields;
  const std::string eta =
      take(typed, "eta", orvanta::find_input_field(orvanta::ModelKind::TorsionBox, "eta")->default_text);
  const std::string aircraft_class = take(typed, "aircraft_class", orvanta::default_aircraft_class);
  std::string output;
  try {
    output = compare_output_of(request, comparison::compare_methods(read_wing(typed), eta, aircraft_class));
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const orvanta::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  print_warnings(inputs.warnings, request);
  return write_output(output);
}

}  // namespace wingdiv
