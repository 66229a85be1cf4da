/*
 * Reads a model's input fields into an Inputs record, with S set from the trapezoid surface of b,
 * ls and ln rather than kept from its own field. read_inputs walks the model's fields in order,
 * keeps text fields and parses number fields, and throws on the first number that does not parse.
 * TypedInputsReader handles repeated reads. Each model's defaults are parsed once into a static
 * reader, and a new reader copies that reader and lays the typed texts over it. read() then
 * applies per-call replacements, either by patching a prebuilt template or, when that cannot
 * decide, by reading field by field so the right error is raised.
 */
#include "orvanta/model/read_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/asciitext/trimmed.h"
#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/section_core.h"
#include "orvanta/model/wing_surface.h"

namespace orvanta {

// Texts are requested in field order, so the first number key whose text does not parse is the one
// named in the InputError. S is a field too, so an S text that does not parse also stops the loop.
Inputs read_inputs(ModelKind kind, const TextOfKey& text_of_key) {
  Inputs inputs;
  for (const InputField& field : input_fields(kind)) {
    const std::string text = text_of_key(field.key);
    if (field.is_text) {
      // Only naca_code is trimmed; every other text field keeps its surrounding spaces.
      inputs.set(field.key, field.key == "naca_code" ? std::string(asciitext::trimmed(text)) : text);
      continue;
    }
    const auto value = numtext::parse_number(text);
    if (!value) throw InputError(std::string(numeric_input_message), std::string(field.key));
    inputs.set(field.key, *value);
  }
  // No sign check on b, ls and ln is made here, and whatever the S field held is overwritten.
  inputs.set("S", trapezoid_wing_surface(inputs.number("b"), inputs.number("ls"), inputs.number("ln")));
  return inputs;
}

FieldTexts field_texts(ModelKind kind, const FieldTexts& typed) {
  FieldTexts texts;
  // Defaults go in first, and the typed texts then replace them; typed keys the model has no field
  // for are inserted as well.
  for (const InputField& field : input_fields(kind)) texts.emplace(field.key, field.default_text);
  for (const auto& [key, text] : typed) texts[key] = text;
  // S is derived after the overlay, so a typed S is replaced by the text computed from the final
  // b, ls and ln.
  texts["S"] = surface_field_text(texts["b"], texts["ls"], texts["ln"]);
  return texts;
}

Inputs read_inputs(ModelKind kind, const FieldTexts& texts) {
  // A key missing from the map yields an empty text instead of a lookup failure.
  return read_inputs(kind, [&texts](std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
  });
}

Inputs read_typed_inputs(ModelKind kind, const FieldTexts& typed) { return TypedInputsReader(kind, typed).read(); }

// The model's defaults are read once; a reader starts from them.
TypedInputsReader::TypedInputsReader(ModelKind kind, const FieldTexts& typed) : TypedInputsReader(defaults(kind)) {
  // The delegated constructor copies the cached default reader, fields and template alike; each
  // typed text is then set on its field, and typed keys that name no field are ignored.
  for (const auto& entry : typed) {
    const auto& key = entry.first;
    const auto field = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == key; });
    if (field != fields_.end()) set_text(*field, entry.second);
  }
}

// Builds one Field per model field in order and parses its default text. template_ is still empty
// during this loop, so set_text's template branches do nothing here.
TypedInputsReader::TypedInputsReader(ModelKind kind) {
  for (const InputField& field : input_fields(kind)) {
    fields_.push_back({field.key, field.is_text, {}, std::nullopt});
    set_text(fields_.back(), field.default_text);
  }
  // If any default number fails to parse, no template is built. set_text never creates one, so
  // every reader copied from this default reads field by field.
  if (!std::all_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.is_text || f.number; })) return;
  Inputs every;
  for (const Field& field : fields_) {
    if (field.is_text) {
      every.set(field.key, field.text);
    } else {
      every.set(field.key, *field.number);
    }
  }
  template_ = std::move(every);
}

const TypedInputsReader& TypedInputsReader::defaults(ModelKind kind) {
  // The four readers are built once, on first use; function-local static initialisation is
  // thread-safe. at() indexes by the enum's integer value, so the array order has to follow
  // ModelKind's enumerators, and any other value throws std::out_of_range.
  static const std::array<TypedInputsReader, 4> readers = {
      TypedInputsReader(ModelKind::TorsionBox), TypedInputsReader(ModelKind::SolidRect),
      TypedInputsReader(ModelKind::FullNaca), TypedInputsReader(ModelKind::NacaBox)};
  return readers.at(static_cast<std::size_t>(kind));
}

// The field reads the text; the template follows it while every value reads.
void TypedInputsReader::set_text(Field& field, std::string_view text) {
  if (field.is_text) {
    field.text = field.key == "naca_code" ? asciitext::trimmed(text) : text;
    // The template is kept in step with the field while it exists.
    if (template_) template_->set(field.key, field.text);
    return;
  }
  field.number = numtext::parse_number(text);
  // A text that is no number drops the template for good; a later valid text for the same field
  // cannot bring it back.
  if (!field.number) {
    template_.reset();
  } else if (template_) {
    template_->set(field.key, *field.number);
  }
}

std::optional<InputValue> TypedInputsReader::value_of(const Field& field,
                                                      const std::vector<Replacement>& replacements) const {
  // Only the first replacement carrying the field's key is used.
  const auto replaced = std::find_if(replacements.begin(), replacements.end(),
                                     [&field](const Replacement& r) { return r.first == field.key; });
  if (replaced == replacements.end()) {
    if (field.is_text) return field.text;
    if (!field.number) return std::nullopt;
    return *field.number;
  }
  const InputValue& value = replaced->second;
  if (field.is_text) {
    const std::string text =
        std::holds_alternative<double>(value) ? numtext::plain(std::get<double>(value)) : std::get<std::string>(value);
    return field.key == "naca_code" ? std::string(asciitext::trimmed(text)) : text;
  }
  // A text given for a number key is parsed; a text that is no number yields none.
  if (const std::string* text = std::get_if<std::string>(&value)) {
    const auto number = numtext::parse_number(*text);
    if (!number) return std::nullopt;
    return *number;
  }
  // A number stands as its text, which does not read when it is infinite.
  if (!std::isfinite(std::get<double>(value))) return std::nullopt;
  return value;
}

double TypedInputsReader::planform_value(std::string_view key, const std::vector<Replacement>& replacements) const {
  for (const Field& field : fields_) {
    if (field.key != key) continue;
    // This throws when the key is no field of the model, when its value does not read, or when it
    // holds a text rather than a number.
    const std::optional<InputValue> value = value_of(field, replacements);
    if (value && std::holds_alternative<double>(*value)) return std::get<double>(*value);
    break;
  }
  throw InputError(std::string(numeric_input_message), std::string(key));
}

Inputs TypedInputsReader::read(const std::vector<Replacement>& replacements) const {
  // A nullopt from the template path only means it could not decide. The field-by-field read then
  // produces the record or the proper error.
  if (std::optional<Inputs> inputs = read_over_template(replacements)) return std::move(*inputs);
  return read_field_by_field(replacements);
}

// The quick way when every value reads: the template with the replacements
// set; the other failures are left to the reading field by field.
std::optional<Inputs> TypedInputsReader::read_over_template(const std::vector<Replacement>& replacements) const {
  if (!template_) return std::nullopt;
  Inputs inputs = *template_;
  // Only replaced fields are looked up; every other field keeps its template value, and
  // replacements naming no field are skipped.
  for (const Replacement& replacement : replacements) {
    const auto field =
        std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == replacement.first; });
    if (field == fields_.end()) continue;
    std::optional<InputValue> value = value_of(*field, replacements);
    if (!value) return std::nullopt;
    if (std::string* text = std::get_if<std::string>(&*value)) {
      inputs.set(field->key, std::move(*text));
    } else {
      inputs.set(field->key, std::get<double>(*value));
    }
  }
  // This runs before S is computed, so a non-positive span or chord throws with its own key, as
  // the field-by-field path does.
  require_positive(inputs, {"b", "ls", "ln"});
  const double S = trapezoid_wing_surface(inputs.number("b"), inputs.number("ls"), inputs.number("ln"));
  // A non-finite S falls back to the field-by-field path, which raises the numeric message.
  if (!std::isfinite(S)) return std::nullopt;
  inputs.set("S", S);
  return inputs;
}

Inputs TypedInputsReader::read_field_by_field(const std::vector<Replacement>& replacements) const {
  // The planform first, as a caller without a surface field reads it: S follows it.
  Inputs planform;
  // Because the planform is read before the loop, a bad b, ls or ln is reported ahead of errors in
  // fields that come earlier in field order.
  for (const char* key : {"b", "ls", "ln"}) planform.set(key, planform_value(key, replacements));
  require_positive(planform, {"b", "ls", "ln"});
  const double S = trapezoid_wing_surface(planform.number("b"), planform.number("ls"), planform.number("ln"));
  Inputs inputs;
  for (const Field& field : fields_) {
    // The S field's own text and any replacement for it are ignored; the computed surface stands.
    if (field.key == "S") {
      // S stands as its number text, which does not read when it is infinite.
      if (!std::isfinite(S)) throw InputError(std::string(numeric_input_message));
      inputs.set("S", S);
      continue;
    }
    std::optional<InputValue> value = value_of(field, replacements);
    if (!value) throw InputError(std::string(numeric_input_message), std::string(field.key));
    if (std::string* text = std::get_if<std::string>(&*value)) {
      inputs.set(field.key, std::move(*text));
    } else {
      inputs.set(field.key, std::get<double>(*value));
    }
  }
  inputs.set("S", S);
  return inputs;
}

}  // namespace orvanta
