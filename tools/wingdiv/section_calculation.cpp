#include "tools/wingdiv/section_calculation.h"

#include "common/asciitext/trimmed.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/naca_designation.h"
#include "orvanta/model/read_inputs.h"

namespace wingdiv {
namespace {

// The windows offer the two families only; any other text would silently be
// computed with the 5-digit law, so the calculator refuses it too.
void require_offered_family(FieldTexts& typed) {
  const auto family = typed.find("naca_family");
  if (family == typed.end()) return;
  // Spaces and tabs only: a family with any other blank around it is refused.
  family->second = std::string(asciitext::trimmed(family->second, " \t"));
  for (std::string_view offered : orvanta::naca_families) {
    if (family->second == offered) return;
  }
  throw orvanta::InputError("Nepoznata porodica profila. Dozvoljene porodice: \"NACA 4\", \"NACA 5\".");
}

}  // namespace

orvanta::AnyResults compute_section_texts(orvanta::ModelKind kind, FieldTexts typed) {
  require_offered_family(typed);
  return orvanta::compute_section(kind, orvanta::read_inputs(kind, orvanta::field_texts(kind, typed)));
}

}  // namespace wingdiv
