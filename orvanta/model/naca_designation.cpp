#include "orvanta/model/naca_designation.h"

#include <algorithm>
#include <string>

#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_code_map.h"
#include "orvanta/model/naca_geometry.h"

namespace orvanta {
namespace {

std::string mean_line_list() {
  std::string list;
  for (std::string_view key : naca5_mean_lines()) list += (list.empty() ? "" : ", ") + std::string(key);
  return list;
}

// The geometry draws an unknown mean line as "230": the code would be computed
// under a name it does not have.
void require_known_mean_line(const std::string& code) {
  const std::string key = code.substr(0, 3);
  const auto keys = naca5_mean_lines();
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  throw InputError("NACA 5 oznaka " + code + ": srednja linija " + key +
                   " nije u tabeli profila. Srednje linije u tabeli: " + mean_line_list() + ".");
}

}  // namespace

void validate_naca_designation(const Inputs& inputs) {
  const std::string& code = inputs.text("naca_code");
  const std::string& family = inputs.text("naca_family");
  // Any other text would be drawn with the 5-digit law under its own name.
  const std::vector<std::string> families = naca_families();
  if (std::find(families.begin(), families.end(), family) == families.end()) {
    throw InputError("Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\".", "naca_family");
  }
  const bool all_digits = std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (code.empty() || !all_digits)
    throw InputError("NACA oznaka mora biti numerička, npr. 2412 ili 23012.", "naca_code");
  if (family == "NACA 4" && code.size() != 4) {
    throw InputError("Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412.", "naca_code");
  }
  if (family == "NACA 5" && code.size() != 5) {
    throw InputError("Za NACA 5 koristi petocifrenu oznaku, npr. 23012.", "naca_code");
  }
  if (family == "NACA 5") require_known_mean_line(code);
}

void require_naca_thickness(const Inputs& inputs) {
  if (naca_thickness_ratio(inputs.text("naca_family"), inputs.text("naca_code")) == 0.0) {
    throw InputError(std::string(zero_thickness_message));
  }
}

}  // namespace orvanta
