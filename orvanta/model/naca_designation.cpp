#include "orvanta/model/naca_designation.h"

#include <algorithm>

#include "orvanta/model/input_error.h"

namespace orvanta {

void validate_naca_designation(const Inputs& inputs) {
  const std::string& code = inputs.text("naca_code");
  const std::string& family = inputs.text("naca_family");
  const bool all_digits = std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (code.empty() || !all_digits) throw InputError("NACA oznaka mora biti numerička, npr. 2412 ili 23012.");
  if (family == "NACA 4" && code.size() != 4) {
    throw InputError("Za NACA 4 koristi četvorocifrenu oznaku, npr. 2412.");
  }
  if (family == "NACA 5" && code.size() != 5) {
    throw InputError("Za NACA 5 koristi petocifrenu oznaku, npr. 23012.");
  }
}

}  // namespace orvanta
