#include <iostream>
#include <string>
#include <vector>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "quellis/solver/errors.h"
#include "tools/method_comparison/method_comparison.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/compare_output.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/wing_arguments.h"

namespace wingdiv {
namespace {

struct CompareRequest {
  WingTexts typed;  // the Galerkin keys
  std::string eta = std::string(orvanta::find_input_field(orvanta::ModelKind::TorsionBox, "eta")->default_text);
  std::string aircraft_class = std::string(orvanta::default_aircraft_class);
  bool json = false;
};

struct UsageError {
  std::string reason;
};

void print_compare_usage(const std::string& reason) {
  std::cerr << "wingdiv compare: " << reason << "\n"
            << "usage: wingdiv compare [key=value ...] [eta=VALUE] [--class \"NAME\"] [--json]\n"
            << "keys: " << wing_key_list() << "\n"
            << "Unset keys take the reference wing's values; eta and the class those of the torsion box.\n";
}

void add_key_value(CompareRequest& request, const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError{"malformed argument '" + arg + "'"};
  const std::string key = arg.substr(0, eq);
  if (key == "eta") {
    request.eta = arg.substr(eq + 1);
  } else if (is_wing_key(key)) {
    request.typed[key] = arg.substr(eq + 1);
  } else {
    throw UsageError{"unknown key '" + key + "'"};
  }
}

CompareRequest parse_request(const std::vector<std::string>& args) {
  CompareRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      request.json = true;
    } else if (arg == "--class") {
      if (i + 1 == args.size()) throw UsageError{"--class needs a class name"};
      request.aircraft_class = args[++i];
    } else if (arg.rfind("--class=", 0) == 0) {
      request.aircraft_class = arg.substr(8);
    } else if (arg.rfind("--", 0) == 0) {
      throw UsageError{"unknown option '" + arg + "'"};
    } else {
      add_key_value(request, arg);
    }
  }
  return request;
}

}  // namespace

int run_compare(const std::vector<std::string>& args) {
  CompareRequest request;
  try {
    request = parse_request(args);
  } catch (const UsageError& error) {
    print_compare_usage(error.reason);
    return 2;
  }
  std::string output;
  try {
    const comparison::MethodComparison c =
        comparison::compare_methods(read_wing(request.typed), request.eta, request.aircraft_class);
    output = request.json ? compare_json(c) : compare_text(c);
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const orvanta::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return write_output(output);
}

}  // namespace wingdiv
