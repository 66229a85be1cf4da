#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/naca_designation.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/section_output.h"
#include "tools/wingdiv/section_reports.h"

namespace wingdiv {
namespace {

struct SectionRequest {
  orvanta::ModelKind kind;
  orvanta::FieldTexts typed;
  bool json = false;
  SectionReports reports{};
};

struct UsageError {
  std::string reason;
};

std::string key_list(orvanta::ModelKind kind) {
  std::string keys;
  for (const orvanta::InputField& field : orvanta::input_fields(kind)) {
    if (field.key == "S") continue;
    keys += (keys.empty() ? "" : " ") + std::string(field.key);
  }
  return keys;
}

void print_section_usage(const std::string& reason, std::optional<orvanta::ModelKind> kind) {
  std::cerr << "wingdiv section: " << reason << "\n"
            << "usage: wingdiv section MODEL [key=value ...] [--class \"NAME\"] [--json]\n"
               "                      [--txt FILE] [--pdf FILE] [--detailed-pdf FILE]\n"
               "MODEL: torsion_box | solid_rect | full_naca | naca_box\n"
               "--txt, --pdf: the report of the results page; --detailed-pdf: the detailed report (torsion_box)\n"
               "S is always computed from b, ls and ln.\n";
  if (kind) std::cerr << "keys of " << orvanta::model_cli_name(*kind) << ": " << key_list(*kind) << "\n";
}

void add_key_value(SectionRequest& request, const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError{"malformed argument '" + arg + "'"};
  const std::string key = arg.substr(0, eq);
  if (key == "S") throw UsageError{"S cannot be set: it is computed from b, ls and ln"};
  if (!orvanta::find_input_field(request.kind, key)) {
    throw UsageError{"unknown key '" + key + "' for model " + std::string(orvanta::model_cli_name(request.kind))};
  }
  request.typed[key] = arg.substr(eq + 1);
}

// The file of a report option ("--pdf FILE" or "--pdf=FILE"); none for another argument.
std::optional<std::string> report_file(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& option) {
  const std::string& arg = args[i];
  std::string file;
  if (arg.rfind(option + "=", 0) == 0) {
    file = arg.substr(option.size() + 1);
  } else if (arg == option && i + 1 < args.size()) {
    file = args[++i];
  } else if (arg != option) {
    return std::nullopt;
  }
  if (file.empty()) throw UsageError{option + " needs a file name"};
  return file;
}

bool take_report_option(SectionRequest& request, const std::vector<std::string>& args, std::size_t& i) {
  for (auto [option, file] : {std::pair{"--txt", &request.reports.txt}, std::pair{"--pdf", &request.reports.pdf},
                              std::pair{"--detailed-pdf", &request.reports.detailed_pdf}}) {
    if (auto path = report_file(args, i, option)) {
      if (!file->empty()) throw UsageError{std::string(option) + " is given twice"};
      *file = *path;
      return true;
    }
  }
  return false;
}

// The same file named by two report options would keep only the last report.
void require_different_files(const SectionReports& reports) {
  const std::vector<std::pair<const char*, const std::string*>> named = {
      {"--txt", &reports.txt}, {"--pdf", &reports.pdf}, {"--detailed-pdf", &reports.detailed_pdf}};
  for (std::size_t a = 0; a < named.size(); ++a) {
    for (std::size_t b = a + 1; b < named.size(); ++b) {
      if (named[a].second->empty() || named[b].second->empty()) continue;
      std::error_code ignored;
      if (std::filesystem::weakly_canonical(*named[a].second, ignored) ==
          std::filesystem::weakly_canonical(*named[b].second, ignored)) {
        throw UsageError{std::string(named[a].first) + " and " + named[b].first + " name the same file '" +
                         *named[b].second + "'"};
      }
    }
  }
}

SectionRequest parse_request(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{"missing MODEL"};
  const auto kind = orvanta::model_kind_from_cli_name(args[0]);
  if (!kind) throw UsageError{"unknown model '" + args[0] + "'"};
  SectionRequest request{*kind, {}, false};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      request.json = true;
    } else if (arg == "--class") {
      if (i + 1 == args.size()) throw UsageError{"--class needs a class name"};
      request.typed["aircraft_class"] = args[++i];
    } else if (arg.rfind("--class=", 0) == 0) {
      request.typed["aircraft_class"] = arg.substr(8);
    } else if (take_report_option(request, args, i)) {
      continue;
    } else if (arg.rfind("--", 0) == 0) {
      throw UsageError{"unknown option '" + arg + "'"};
    } else {
      add_key_value(request, arg);
    }
  }
  if (!request.reports.detailed_pdf.empty() && request.kind != orvanta::ModelKind::TorsionBox) {
    throw UsageError{"--detailed-pdf is the report of torsion_box only"};
  }
  require_different_files(request.reports);
  return request;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The windows offer the two families only; any other text would silently be
// computed with the 5-digit law, so the calculator refuses it too.
void require_offered_family(SectionRequest& request) {
  const auto typed = request.typed.find("naca_family");
  if (typed == request.typed.end()) return;
  typed->second = trimmed(typed->second);
  for (std::string_view offered : orvanta::naca_families) {
    if (typed->second == offered) return;
  }
  throw orvanta::InputError("Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\".");
}

}  // namespace

int run_section(const std::vector<std::string>& args) {
  SectionRequest request;
  try {
    request = parse_request(args);
  } catch (const UsageError& error) {
    const auto kind = args.empty() ? std::nullopt : orvanta::model_kind_from_cli_name(args[0]);
    print_section_usage(error.reason, kind);
    return 2;
  }
  std::string output;
  try {
    require_offered_family(request);
    const orvanta::Inputs inputs =
        orvanta::read_inputs(request.kind, orvanta::field_texts(request.kind, request.typed));
    const orvanta::AnyResults results = orvanta::compute_section(request.kind, inputs);
    output = request.json ? section_results_json(results) : section_results_text(results);
    if (request.reports.asked()) {
      if (const auto failure = write_section_reports(request.reports, request.kind, results)) {
        std::cerr << *failure << "\n";
        return 1;
      }
    }
  } catch (const orvanta::InputError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return write_output(output);
}

}  // namespace wingdiv
