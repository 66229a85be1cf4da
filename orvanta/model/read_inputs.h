#pragma once
// Turning field texts into an inputs record.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvanta/model/inputs.h"
#include "orvanta/model/model_kind.h"

namespace orvanta {

inline constexpr std::string_view numeric_input_message = "Proveri da li su sve ulazne vrednosti numeričke.";

// Returns the text of the field of a key; for the text keys the current selection.
using TextOfKey = std::function<std::string(std::string_view key)>;

// Reads every key of the model in order. Number keys are parsed locale-independently
// (nan/inf refused); any failure raises InputError(numeric_input_message). The NACA
// code is trimmed. S is then replaced by the trapezoid surface of b, ls and ln.
Inputs read_inputs(ModelKind kind, const TextOfKey& text_of_key);

// Field texts by key.
using FieldTexts = std::map<std::string, std::string, std::less<>>;

// The model's default texts with `typed` laid over them; the S text then follows
// b, ls and ln as the read-only surface field does (empty when they do not parse).
FieldTexts field_texts(ModelKind kind, const FieldTexts& typed = {});

// read_inputs over a text map; a key missing from the map reads as an empty text.
Inputs read_inputs(ModelKind kind, const FieldTexts& texts);

// For a caller without a surface field (the calculator, a case file): the
// model's defaults under `typed`, S computed. A span or chord that is a
// number but not positive is refused with its own key ("Veličina b mora biti
// pozitivna."), where a window's empty S field gives the numeric message.
Inputs read_typed_inputs(ModelKind kind, const FieldTexts& typed);

// read_typed_inputs for many records that differ only in a few inputs (the
// points of a sweep): the typed texts are read once, and each record, or its
// error, is the one read_typed_inputs gives for the texts with those inputs
// replaced. Safe to read from several threads at once.
class TypedInputsReader {
 public:
  TypedInputsReader(ModelKind kind, const FieldTexts& typed);

  // A number replaces a number key as the text of that number would; a text
  // replaces a text key.
  using Replacement = std::pair<std::string_view, InputValue>;
  Inputs read(const std::vector<Replacement>& replacements = {}) const;

 private:
  struct Field {
    std::string_view key;
    bool is_text = false;
    std::string text;              // a text key's text, as read_inputs keeps it
    std::optional<double> number;  // a number key's value; none when its text is no number
  };

  // The model's default texts read.
  explicit TypedInputsReader(ModelKind kind);
  static const TypedInputsReader& defaults(ModelKind kind);
  void set_text(Field& field, std::string_view text);

  // The replacement of the key or the field's own value; none for a number
  // key without a finite number.
  std::optional<InputValue> value_of(const Field& field, const std::vector<Replacement>& replacements) const;
  double planform_value(std::string_view key, const std::vector<Replacement>& replacements) const;
  Inputs read_field_by_field(const std::vector<Replacement>& replacements) const;
  std::optional<Inputs> read_over_template(const std::vector<Replacement>& replacements) const;

  std::vector<Field> fields_;
  // Every field's value, S left to each reading; none when a text is no number.
  std::optional<Inputs> template_;
};

}  // namespace orvanta
