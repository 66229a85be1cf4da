#pragma once
// What the report commands take from their surroundings: the clock of the
// timestamps and the font lookups. Tests replace them for a scope.
#include <functional>

#include <QDateTime>

#include "orvanta/reports/documents/report_fonts.h"

namespace orvanta {

struct ReportEnvironment {
  std::function<QDateTime()> clock;
  FontLookup current_view_fonts;
  FontLookup detailed_report_fonts;
};

// The local clock and the program's font lookups, unless a test replaced them.
const ReportEnvironment& report_environment();

// Replaces the environment for its lifetime.
class ScopedReportEnvironment {
 public:
  explicit ScopedReportEnvironment(ReportEnvironment environment);
  ~ScopedReportEnvironment();
  ScopedReportEnvironment(const ScopedReportEnvironment&) = delete;
  ScopedReportEnvironment& operator=(const ScopedReportEnvironment&) = delete;

 private:
  ReportEnvironment previous_;
};

}  // namespace orvanta
