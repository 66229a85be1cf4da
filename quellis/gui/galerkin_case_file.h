#pragma once
// The main window's sixteen fields as a case file: "Save Inputs" writes them
// exactly as typed, "Open Inputs" writes a case's texts back, without
// calculating.
#include "common/case_file_format/case_file.h"
#include "common/ui/case_file_dialogs.h"

namespace quellis {

class GalerkinApp;

// The case of the fields as typed.
casefile::CaseFile window_case(const GalerkinApp& window);

// Checks the whole case first (CaseFileError for a key that is no field; no
// field changes), then writes every field; fields the case does not have get
// their default texts.
void apply_window_case(GalerkinApp& window, const casefile::CaseFile& file);

// The words of the case-file dialogs and boxes.
const ui::CaseFileWords& case_file_words();

// The target of an open command: a Galerkin case, written into the window.
ui::CaseTarget case_target(GalerkinApp& window);

}  // namespace quellis
