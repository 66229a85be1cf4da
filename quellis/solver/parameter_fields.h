#pragma once
// The entry fields of the main window and how their texts become inputs.
// The window and the command line read through these functions alike.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quellis/solver/wing_parameters.h"

namespace quellis {

struct ParameterField {
  std::string key;
  std::string label;         // text of the label beside the entry, untranslated (language::text shows it)
  std::string default_text;  // initial text of the entry
};

// The sixteen fields in window order: the fourteen WingParameters fields,
// then V_max and graphs.
const std::vector<ParameterField>& parameter_fields();

// The label of a field's row: messages name a field the way the window shows it.
std::string field_label(std::string_view key);
// The label of a key in a table of fields, in the current language; "?" for a
// key it does not hold.
std::string label_in(const std::vector<ParameterField>& fields, std::string_view key);

// The number an entry's text holds. Throws InputError naming the field by its
// label (and by its key when given); infinities and NaN are read, for the
// checks to refuse by name.
double field_number(const std::string& label, const std::string& text, const std::string& key = {});

// Returns the entry text of a field key.
using TextOfKey = std::function<std::string(std::string_view key)>;

struct WindowInputs {
  WingParameters wing;
  double V_max = 100.0;
  int graphs = 6;
};

// All sixteen fields: numbers in field order, then M, graphs, V_max, then
// validate(), then V_max against highest_plot_speed() in that air. Throws
// InputError with the first failure's message.
WindowInputs read_window_inputs(const TextOfKey& text_of_key);

// Only the fourteen WingParameters fields, by the same rules.
WingParameters read_parameters(const TextOfKey& text_of_key);

}  // namespace quellis
