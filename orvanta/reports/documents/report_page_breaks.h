#pragma once
// Page breaks of a laid-out report, checked in reading order: a heading
// stands on the page of what follows it; a table row, a box or a drawing is
// never cut by the foot of a page but goes on whole to the next, where a
// table's header row is repeated; the last rows of a table do not stand alone
// at the top of a page when they can be kept with the rows before them.
#include <vector>

#include "orvanta/reports/documents/report_page_starts.h"
#include "orvanta/reports/documents/report_text_document.h"

class QTextDocument;

namespace orvanta {

// Adds to `starts` the page start that mends the first fault of the laid-out
// `text`; false when there is none that a page start can mend.
bool add_page_start(const QTextDocument& text, const std::vector<PlacedBlock>& placed, PageStarts& starts);

}  // namespace orvanta
