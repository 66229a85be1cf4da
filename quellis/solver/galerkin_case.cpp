#include "quellis/solver/galerkin_case.h"

#include "common/language/language.h"
#include "common/units/unit_text.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/parameter_units.h"

namespace quellis {
namespace {

// G in Pa: the calculator's key for the modulus the window holds in GPa.
const units::KeyUnit shear_modulus_in_pa{"G", units::Dimension::Pressure, "Pa"};

bool is_field(std::string_view key) {
  for (const ParameterField& field : parameter_fields()) {
    if (field.key == key) return true;
  }
  return false;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The field a case key sets and the text it gets there.
std::pair<std::string, std::string> field_entry(const std::string& key, const std::string& text) {
  const bool alias = key == "G";
  if (!alias && !is_field(key))
    throw casefile::CaseFileError(language::format("input {} is no field of the window", quoted(key)));
  const units::KeyUnit* unit = alias ? &shear_modulus_in_pa : find_parameter_unit(key);
  const std::string field = alias ? "G_GPa" : key;
  const units::UnitText converted = units::field_number_text(*unit, text, find_parameter_unit(field)->base_unit);
  if (!converted.ok()) throw casefile::CaseFileError(language::text("input ") + converted.error);
  return {field, converted.text};
}

}  // namespace

casefile::CaseFile galerkin_case(const FieldTexts& typed) {
  casefile::CaseFile file{std::string(galerkin_case_program), std::string(galerkin_case_model), {}};
  for (const ParameterField& field : parameter_fields()) {
    const auto found = typed.find(field.key);
    file.inputs.emplace_back(field.key, found == typed.end() ? field.default_text : found->second);
  }
  return file;
}

FieldTexts galerkin_case_inputs(const casefile::CaseFile& file) {
  FieldTexts inputs;
  bool has_G = false, has_G_GPa = false;
  for (const auto& [key, text] : file.inputs) {
    has_G = has_G || key == "G";
    has_G_GPa = has_G_GPa || key == "G_GPa";
    if (has_G && has_G_GPa) {
      throw casefile::CaseFileError(language::text("inputs \"G\" and \"G_GPa\" both set the shear modulus"));
    }
    inputs.insert(field_entry(key, text));
  }
  return inputs;
}

FieldTexts galerkin_case_fields(const casefile::CaseFile& file) {
  FieldTexts texts;
  for (const auto& [key, text] : galerkin_case(galerkin_case_inputs(file)).inputs) texts[key] = text;
  read_window_inputs([&texts](std::string_view key) { return texts.at(std::string(key)); });
  return texts;
}

}  // namespace quellis
