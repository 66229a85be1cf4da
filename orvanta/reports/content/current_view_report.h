#pragma once
// The current-view PDF as a document: title block, input table and module
// drawing from a fresh calculation, then the shown text in its sections.
#include <functional>
#include <string>
#include <vector>

#include "orvanta/model/section_model.h"
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/reports/content/report_document.h"

namespace orvanta {

struct CurrentView {
  ModelKind kind = ModelKind::TorsionBox;
  std::function<AnyResults()> compute;  // the calculation from the window's fields
  std::string report_text;              // as collected from the output area
  std::string timestamp;
  std::string raster_family;  // font of the drawing
  // The output items on screen, whose kinds the text sections keep. Empty
  // for a caller without a window (the command line): it reports the
  // results page of the calculation.
  std::vector<OutputItem> shown;
};

// The items of the text sections: those shown, or for a caller without a
// window the results page of its calculation (the text's lines as plain lines
// where that fails).
std::vector<OutputItem> report_items(const CurrentView& view);

// Each pair of blanks, from the left, as two non-breaking spaces.
std::string keep_double_spaces(std::string_view line);

// A failed calculation leaves out the table and the drawing and says why
// under "Grafički prikaz"; the text sections follow in every case. Each
// section title shown opens a section, every other line keeps the kind it has
// on screen (formula, emphasis, plain), a run of table rows is one table.
ReportDocument current_view_report(const CurrentView& view);

}  // namespace orvanta
