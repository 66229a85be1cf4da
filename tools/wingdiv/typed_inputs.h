#pragma once
// Typed KEY=VALUE texts and case-file inputs turned into field texts: units
// converted, numbers checked, unusual values warned about.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/model/inputs.h"
#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv {

using FieldTexts = std::map<std::string, std::string, std::less<>>;

// A field set to one point's value: a number in the field's unit, which
// stands as its shortest text would, or a text as the field holds it.
using FieldValue = std::pair<std::string_view, orvanta::InputValue>;

struct Assignment {
  std::string key;
  std::string value;
};

// "b=10" as key and value. Throws UsageProblem for a text without '=' or key.
Assignment split_assignment(const std::string& argument);

// The text of the key's field for a typed value: "27.69GPa" for G of a
// section gives "27690000000", "27.69e9" for G of the Galerkin wing "27.69"
// (its field holds GPa). Throws ValueProblem for a bad unit, a text that is
// no finite number, or an unknown aircraft class.
std::string field_text(const InputKey& key, std::string_view typed);

struct CollectedInputs {
  FieldTexts fields;  // only the fields given; the calculation fills in the defaults
  std::vector<std::string> warnings;
};

// A case file's inputs as its program's reader gives them (field texts in the
// fields' units), and where they came from, for messages.
struct CaseSource {
  FieldTexts fields;
  std::string name;  // the path, or "standard input"
};

// Every key one of `keys` and each field set once (G with G_GPa is twice);
// throws UsageProblem naming the key otherwise. Values are not read.
void require_known_keys(const std::vector<InputKey>& keys, const std::vector<Assignment>& assignments);

// The case's fields (window-only ones left out), then the assignments over
// them. A key typed twice (or G with G_GPa) and an unknown typed key are
// usage problems. The warnings are left for the model's check.
CollectedInputs collect_inputs(const std::vector<InputKey>& keys, const std::optional<CaseSource>& case_source,
                               const std::vector<Assignment>& assignments, const std::vector<std::string>& window_only);

}  // namespace wingdiv
