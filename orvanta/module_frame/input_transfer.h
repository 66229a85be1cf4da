#pragma once
// Writing inputs into a module window, from a case file or from the test
// engine: the whole transfer is checked before the first field changes.
#include <string>
#include <string_view>

#include "orvanta/model/read_inputs.h"

namespace orvanta {

class ModuleWindow;

struct InputTransfer {
  FieldTexts entries;       // by key; S and keys the window has no entry for are skipped
  std::string naca_family;  // the selections to make; empty: left as they are
  std::string naca_code;
  std::string aircraft_class;
};

// Checks, in order, that the window offers the family, the family offers the
// code and the class table has the class, and that the inputs the window
// would then hold pass the model's validation; InputError with the first
// reason, and no field has changed. Then writes the entries, refreshes S,
// selects the family, refreshes its codes (a failure of that refresh is an
// InputError too), selects the code and the class, and tells the window why
// its inputs changed (ModuleWindow::inputs_changed).
void transfer_inputs(ModuleWindow& window, const InputTransfer& transfer, std::string_view reason);

}  // namespace orvanta
