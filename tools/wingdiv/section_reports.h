#pragma once
// The report files of `wingdiv section`: --txt and --pdf write the current-view
// TXT and PDF of the model's results page, as the window exports them after a
// calculation; --detailed-pdf writes the torsion-box detailed report.
#include <optional>
#include <string>

#include "orvanta/model/section_model.h"
#include "tools/wingdiv/output_files.h"

namespace wingdiv {

struct SectionReports {
  std::string txt;
  std::string pdf;
  std::string detailed_pdf;
  bool asked() const { return !txt.empty() || !pdf.empty() || !detailed_pdf.empty(); }
};

// Makes every asked report in memory and appends it to `files`, each with the
// message that names it should it not be written. Returns the message of the
// first report that cannot be made (no font, ...); nothing is written here.
std::optional<std::string> render_section_reports(const SectionReports& reports, orvanta::ModelKind kind,
                                                  const orvanta::AnyResults& results, std::vector<OutputFile>& files);

}  // namespace wingdiv
