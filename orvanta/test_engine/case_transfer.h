#pragma once
// Writes a test case into a module window without calculating.
#include "orvanta/test_engine/stored_cases/case_engine_config.h"
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

class ModuleWindow;

// The whole case is checked first (every selection offered, a class the case
// names in the table, the inputs valid for the model): InputError, and no
// field changes. Then in order: the transfer keys into the entries the
// module has (S skipped), the surface field refreshed, the NACA family
// selected and its code list refreshed, the case's code selected, then the
// aircraft class if the case is named after one of the table (a validation
// case leaves the class alone). A code list that cannot be refreshed is an
// InputError after the entries were written.
void _test_engine_apply_case(ModuleWindow& window, const StoredCase& test_case, const CaseEngineConfig& config);

}  // namespace orvanta
