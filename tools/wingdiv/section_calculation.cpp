#include "tools/wingdiv/section_calculation.h"

#include <algorithm>

#include "common/asciitext/trimmed.h"

namespace wingdiv {
namespace {

// Spaces and tabs around the family are dropped; any other blank stays, and
// the model refuses the family.
std::string family_text(std::string_view text) { return std::string(asciitext::trimmed(text, " \t")); }

FieldTexts with_family_trimmed(FieldTexts typed) {
  const auto family = typed.find("naca_family");
  if (family != typed.end()) family->second = family_text(family->second);
  return typed;
}

}  // namespace

orvanta::AnyResults compute_section_texts(orvanta::ModelKind kind, FieldTexts typed) {
  return SectionPoints(kind, std::move(typed)).compute({});
}

SectionPoints::SectionPoints(orvanta::ModelKind kind, FieldTexts typed)
    : kind_(kind), reader_(kind, with_family_trimmed(std::move(typed))) {}

orvanta::AnyResults SectionPoints::compute(const std::vector<FieldValue>& replaced) const {
  const auto is_family_text = [](const FieldValue& value) {
    return value.first == "naca_family" && std::holds_alternative<std::string>(value.second);
  };
  if (std::none_of(replaced.begin(), replaced.end(), is_family_text)) {
    return orvanta::compute_section(kind_, reader_.read(replaced));
  }
  std::vector<orvanta::TypedInputsReader::Replacement> replacements = replaced;
  for (auto& replacement : replacements) {
    if (is_family_text(replacement)) replacement.second = family_text(std::get<std::string>(replacement.second));
  }
  return orvanta::compute_section(kind_, reader_.read(replacements));
}

}  // namespace wingdiv
