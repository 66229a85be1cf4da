#include "orvanta/dashboard/feature_commands.h"

#include "orvanta/case_files/case_file_commands.h"
#include "orvanta/reports/report_commands.h"
#include "orvanta/studies/study_commands.h"
#include "orvanta/test_engine/case_engine_commands.h"

namespace orvanta {

void register_feature_commands() {
  // Each feature adds one line here: its own register_..._commands().
  register_case_engine_commands();
  register_report_commands();
  register_studies_commands();
  register_case_file_commands();
}

}  // namespace orvanta
