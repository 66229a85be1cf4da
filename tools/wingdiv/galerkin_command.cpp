#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext/numtext.h"
#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/twist_distribution.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/galerkin_output.h"

namespace wingdiv {
namespace {

constexpr std::size_t wing_field_count = 14;  // the WingParameters fields lead the field table

struct GalerkinRequest {
  std::map<std::string, std::string, std::less<>> typed;
  std::optional<double> twist_speed;
  bool json = false;
};

struct UsageError {
  std::string reason;
};

bool is_wing_key(std::string_view key) {
  const auto& fields = quellis::parameter_fields();
  for (std::size_t i = 0; i < wing_field_count; ++i) {
    if (fields[i].key == key) return true;
  }
  return false;
}

std::string key_list() {
  std::string keys;
  for (std::size_t i = 0; i < wing_field_count; ++i) {
    keys += (i ? " " : "") + quellis::parameter_fields()[i].key;
  }
  return keys;
}

void print_galerkin_usage(const std::string& reason) {
  std::cerr << "wingdiv galerkin: " << reason << "\n"
            << "usage: wingdiv galerkin [key=value ...] [--twist V] [--json]\n"
            << "keys: " << key_list() << "\n"
            << "Unset keys take the reference wing's values.\n";
}

double twist_speed_from(const std::string& text) {
  const auto v = numtext::parse_number(text, /*allow_nonfinite=*/true);
  if (!v) throw UsageError{"--twist needs a speed in m/s, not '" + text + "'"};
  return *v;
}

void add_key_value(GalerkinRequest& request, const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError{"malformed argument '" + arg + "'"};
  const std::string key = arg.substr(0, eq);
  if (!is_wing_key(key)) throw UsageError{"unknown key '" + key + "'"};
  request.typed[key] = arg.substr(eq + 1);
}

GalerkinRequest parse_request(const std::vector<std::string>& args) {
  GalerkinRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      request.json = true;
    } else if (arg == "--twist") {
      if (i + 1 == args.size()) throw UsageError{"--twist needs a speed in m/s"};
      request.twist_speed = twist_speed_from(args[++i]);
    } else if (arg.rfind("--twist=", 0) == 0) {
      request.twist_speed = twist_speed_from(arg.substr(8));
    } else if (arg.rfind("--", 0) == 0) {
      throw UsageError{"unknown option '" + arg + "'"};
    } else {
      add_key_value(request, arg);
    }
  }
  return request;
}

GalerkinOutcome compute(const GalerkinRequest& request) {
  GalerkinOutcome outcome;
  outcome.parameters = quellis::read_parameters([&](std::string_view key) {
    const auto it = request.typed.find(key);
    if (it != request.typed.end()) return it->second;
    for (const quellis::ParameterField& field : quellis::parameter_fields()) {
      if (field.key == key) return field.default_text;
    }
    return std::string();
  });
  outcome.result = quellis::divergence_speed(outcome.parameters);
  outcome.convergence = quellis::convergence_study(outcome.parameters);
  if (request.twist_speed) {
    outcome.twist_speed = request.twist_speed;
    outcome.twist =
        quellis::twist_distribution(outcome.parameters, outcome.result.matrices, *request.twist_speed);
  }
  return outcome;
}

}  // namespace

int run_galerkin(const std::vector<std::string>& args) {
  GalerkinRequest request;
  try {
    request = parse_request(args);
  } catch (const UsageError& error) {
    print_galerkin_usage(error.reason);
    return 2;
  }
  std::string output;
  try {
    const GalerkinOutcome outcome = compute(request);
    output = request.json ? galerkin_json(outcome) : galerkin_text(outcome);
  } catch (const quellis::SolverError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return write_output(output);
}

}  // namespace wingdiv
