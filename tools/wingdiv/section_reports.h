#pragma once
// The report files of `wingdiv section`: --txt and --pdf write the current-view
// TXT and PDF of the model's results page, as the window exports them after a
// calculation; --detailed-pdf writes the torsion-box detailed report.
#include <optional>
#include <string>

#include "orvanta/model/section_model.h"

namespace wingdiv {

struct SectionReports {
  std::string txt;
  std::string pdf;
  std::string detailed_pdf;
  bool asked() const { return !txt.empty() || !pdf.empty() || !detailed_pdf.empty(); }
};

// Writes every asked file. On a failure the message, and none of the files
// this call wrote is left.
std::optional<std::string> write_section_reports(const SectionReports& reports, orvanta::ModelKind kind,
                                                 const orvanta::AnyResults& results);

}  // namespace wingdiv
