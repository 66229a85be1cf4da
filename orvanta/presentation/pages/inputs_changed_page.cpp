#include "orvanta/presentation/pages/inputs_changed_page.h"

#include "orvanta/presentation/pages/page_builder.h"

namespace orvanta {

std::string test_case_change_reason(const std::string& case_name) {
  return "Ulazne veličine su prenete iz TEST Engine-a (primer '" + case_name + "').";
}

std::string case_file_change_reason(const std::string& file_name) {
  return "Ulazne veličine su učitane iz fajla '" + file_name + "'.";
}

Page inputs_changed_page(std::string_view reason) {
  PageBuilder p;
  p.line(reason, line_styles::emphasis);
  p.line("Prethodni rezultati su uklonjeni; pritisni Izračunaj (ili Enter u polju) za rezultate novih ulaza.",
         line_styles::emphasis);
  return p.take();
}

}  // namespace orvanta
