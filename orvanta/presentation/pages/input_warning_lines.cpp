#include "orvanta/presentation/pages/input_warning_lines.h"

#include "orvanta/model/input_warnings.h"
#include "orvanta/presentation/pages/page_builder.h"

namespace orvanta {

Page input_warning_lines(const std::vector<units::InputWarning>& warnings) {
  PageBuilder p;
  if (warnings.empty()) return p.take();
  p.empty();
  for (const units::InputWarning& warning : warnings) p.line("Upozorenje: " + warning.serbian, line_styles::warning);
  return p.take();
}

Page with_input_warnings(Page page, ModelKind kind, const Inputs& inputs) {
  const Page warnings = input_warning_lines(section_warnings(kind, inputs));
  page.insert(page.end(), warnings.begin(), warnings.end());
  return page;
}

}  // namespace orvanta
