#pragma once
// A module window's inputs as a case file: "💾 Sačuvaj ulaze" writes the
// fields exactly as typed, "📂 Otvori ulaze" writes a case's fields back the
// way the test engine's transfer does, without calculating.
#include <string>

#include "common/case_file_format/case_file.h"

namespace orvanta {

class ModuleWindow;

// Every field of the window but the computed S, as typed.
casefile::CaseFile module_case(const ModuleWindow& window);

// Checks the whole case first (InputError for an unknown key, class, NACA
// family or code; no field changes), then writes the entries, refreshes S,
// selects the NACA family, refreshes the code list, selects the code and the
// class. Inputs the case does not have get their default texts.
// `source` names the file in the window's note that its inputs changed.
void apply_module_case(ModuleWindow& window, const casefile::CaseFile& file, const std::string& source);

// The commands: the save dialog, and the recent cases or the open dialog.
void save_module_inputs(ModuleWindow& window);
void open_module_inputs(ModuleWindow& window);

}  // namespace orvanta
