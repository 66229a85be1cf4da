#include "orvanta/presentation/pages/input_warning_lines.h"

#include "orvanta/presentation/pages/page_builder.h"

namespace orvanta {

Page input_warning_lines(const std::vector<units::InputWarning>& warnings) {
  PageBuilder p;
  if (warnings.empty()) return p.take();
  p.empty();
  for (const units::InputWarning& warning : warnings) p.line("Upozorenje: " + warning.serbian, line_styles::warning);
  return p.take();
}

}  // namespace orvanta
