/*
 * Converts a section model's field texts to a case file and reads a case file back into field
 * texts. section_case fills in defaults and recomputes S through field_texts, then writes every
 * field except S in field order. section_case_inputs checks each key against the model and
 * converts numbers with units to the field's base unit. section_case_fields adds defaults, checks
 * the class and NACA selections, and runs the model's validation before returning the texts.
 */
#include "orvanta/model/section_case.h"

#include <algorithm>

#include "common/units/unit_text.h"
#include "orvanta/model/aircraft_classes.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/input_fields.h"
#include "orvanta/model/input_units.h"
#include "orvanta/model/naca_code_map.h"
#include "orvanta/model/section_model.h"

namespace orvanta {
namespace {

bool offers(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void require_known_key(ModelKind kind, const std::string& key) {
  if (!find_input_field(kind, key)) {
    throw InputError("Ulaz '" + key + "' ne postoji u modelu " + std::string(model_cli_name(kind)) + ".");
  }
}

// The field's text for a case value: a number in the field's unit, or with a
// unit of the field's quantity.
std::string number_text(const std::string& key, const std::string& text) {
  const units::KeyUnit* unit = find_input_unit(key);
  // A key with no unit entry keeps its text as written, unchecked.
  if (!unit) return text;
  const units::UnitText converted = units::field_number_text(*unit, text, unit->base_unit);
  if (converted.ok()) return converted.text;
  std::string accepted = "broj";
  // Plain-number fields accept only a bare number, so the message lists the base unit and the
  // accepted units only for quantities that have a dimension.
  if (unit->dimension != units::Dimension::Number) {
    accepted += " u " + std::string(unit->base_unit) + " ili sa jedinicom: " + units::unit_list(unit->dimension);
  }
  throw InputError("Ulaz '" + key + "': vrednost '" + text + "' nije " + accepted + ".");
}

// The selections a window offers, checked in the order the window writes them.
void require_offered_selections(ModelKind kind, const FieldTexts& texts) {
  // The class is checked first, so an unknown class is reported before any NACA problem.
  if (!find_class_correction(texts.at("aircraft_class"))) {
    throw InputError("Klasa letelice '" + texts.at("aircraft_class") + "' nije u tabeli klasa.");
  }
  // Models without a naca_family field skip the NACA checks entirely.
  if (!find_input_field(kind, "naca_family")) return;
  const std::string& family = texts.at("naca_family");
  if (!offers(naca_families(), family)) throw InputError("NACA porodica '" + family + "' nije ponuđena.");
  const std::string& code = texts.at("naca_code");
  // The code is checked against the family's own list, so a code offered only by another family is
  // refused.
  if (!offers(naca_codes_of(family), code)) {
    throw InputError("NACA oznaka '" + code + "' nije ponuđena za porodicu '" + family + "'.");
  }
}

}  // namespace

casefile::CaseFile section_case(ModelKind kind, const FieldTexts& typed) {
  const FieldTexts texts = field_texts(kind, typed);
  casefile::CaseFile file{std::string(section_case_program), std::string(model_cli_name(kind)), {}};
  for (const InputField& field : input_fields(kind)) {
    // S is left out because readers recompute it from b, ls and ln.
    if (field.key == "S") continue;
    // at() finds every key, since field_texts inserted each field's default.
    file.inputs.emplace_back(std::string(field.key), texts.at(std::string(field.key)));
  }
  return file;
}

FieldTexts section_case_inputs(ModelKind kind, const casefile::CaseFile& file) {
  FieldTexts inputs;
  for (const auto& [key, text] : file.inputs) {
    require_known_key(kind, key);
    // S must still be a known key, but its text is dropped and never unit-converted.
    if (key != "S") inputs[key] = number_text(key, text);
  }
  return inputs;
}

FieldTexts section_case_fields(ModelKind kind, const casefile::CaseFile& file) {
  const FieldTexts inputs = section_case_inputs(kind, file);
  FieldTexts texts = field_texts(kind, inputs);
  // Selections are checked before validation, and both happen before returning, so the caller
  // receives texts only for a case that passes both.
  require_offered_selections(kind, texts);
  // Validation reads the case's own inputs through the typed reader, which supplies the defaults
  // itself.
  validate_section(kind, read_typed_inputs(kind, inputs));
  return texts;
}

}  // namespace orvanta
