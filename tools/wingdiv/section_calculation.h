#pragma once
// Section calculations from field texts, by the windows' rules.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvanta/model/read_inputs.h"
#include "orvanta/model/section_model.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// The typed texts over the model's defaults, read and computed. Only the two
// offered NACA families are taken. Throws orvanta::InputError.
orvanta::AnyResults compute_section_texts(orvanta::ModelKind kind, FieldTexts typed);

// Many calculations over the same typed texts that differ in a few fields
// (the points of a sweep): the texts are read once, and each point gets what
// compute_section_texts gives for the texts with its fields replaced.
class SectionPoints {
 public:
  SectionPoints(orvanta::ModelKind kind, FieldTexts typed);

  // Throws orvanta::InputError. Safe to call from several threads at once.
  orvanta::AnyResults compute(const std::vector<FieldValue>& replaced) const;

 private:
  orvanta::ModelKind kind_;
  orvanta::TypedInputsReader reader_;
};

}  // namespace wingdiv
