// Lines "key=value" over the model's default texts, the first byte picks the
// model: read_inputs and compute_section give finite results or an InputError.
#include <cstdlib>
#include <variant>

#include "fuzz/fuzz_text.h"
#include "orvanta/model/input_error.h"
#include "orvanta/model/read_inputs.h"
#include "orvanta/model/result_fields.h"
#include "orvanta/model/section_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const orvanta::ModelKind kind = orvanta::all_model_kinds[data[0] % orvanta::all_model_kinds.size()];
  orvanta::FieldTexts typed;
  for (const std::string& line : fuzz::split(fuzz::as_text(data + 1, size - 1), '\n')) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) typed[line.substr(0, equals)] = line.substr(equals + 1);
  }
  try {
    const auto results = orvanta::compute_section(kind, orvanta::read_inputs(kind, orvanta::field_texts(kind, typed)));
    std::visit([](const auto& r) { orvanta::require_finite_fields(orvanta::result_fields(r)); }, results);
  } catch (const orvanta::InputError& error) {
    if (std::string(error.what()).empty()) std::abort();
  }
  return 0;
}
