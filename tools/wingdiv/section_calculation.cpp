#include "tools/wingdiv/section_calculation.h"

#include "common/asciitext/trimmed.h"
#include "orvanta/model/read_inputs.h"

namespace wingdiv {
namespace {

// Spaces and tabs around the family are dropped; any other blank stays, and
// the model refuses the family.
void trim_family(FieldTexts& typed) {
  const auto family = typed.find("naca_family");
  if (family != typed.end()) family->second = std::string(asciitext::trimmed(family->second, " \t"));
}

}  // namespace

orvanta::AnyResults compute_section_texts(orvanta::ModelKind kind, FieldTexts typed) {
  trim_family(typed);
  return orvanta::compute_section(kind, orvanta::read_typed_inputs(kind, typed));
}

}  // namespace wingdiv
