#include "orvanta/model/read_inputs.h"

#include "common/asciitext/trimmed.h"
#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/section_core.h"
#include "orvanta/model/wing_surface.h"

namespace orvanta {

Inputs read_inputs(ModelKind kind, const TextOfKey& text_of_key) {
  Inputs inputs;
  for (const InputField& field : input_fields(kind)) {
    const std::string text = text_of_key(field.key);
    if (field.is_text) {
      inputs.set(field.key, field.key == "naca_code" ? std::string(asciitext::trimmed(text)) : text);
      continue;
    }
    const auto value = numtext::parse_number(text);
    if (!value) throw InputError(std::string(numeric_input_message));
    inputs.set(field.key, *value);
  }
  inputs.set("S", trapezoid_wing_surface(inputs.number("b"), inputs.number("ls"), inputs.number("ln")));
  return inputs;
}

FieldTexts field_texts(ModelKind kind, const FieldTexts& typed) {
  FieldTexts texts;
  for (const InputField& field : input_fields(kind)) texts.emplace(field.key, field.default_text);
  for (const auto& [key, text] : typed) texts[key] = text;
  texts["S"] = surface_field_text(texts["b"], texts["ls"], texts["ln"]);
  return texts;
}

Inputs read_inputs(ModelKind kind, const FieldTexts& texts) {
  return read_inputs(kind, [&texts](std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  });
}

Inputs read_typed_inputs(ModelKind kind, const FieldTexts& typed) {
  FieldTexts texts = field_texts(kind, typed);
  Inputs planform;
  for (const char* key : {"b", "ls", "ln"}) {
    const auto value = numtext::parse_number(texts[key]);
    if (!value) throw InputError(std::string(numeric_input_message));
    planform.set(key, *value);
  }
  require_positive(planform, {"b", "ls", "ln"});
  texts["S"] =
      numtext::plain(trapezoid_wing_surface(planform.number("b"), planform.number("ls"), planform.number("ln")));
  return read_inputs(kind, texts);
}

}  // namespace orvanta
