/*
 * Writes the aircraft-class table as JSON, CSV or text. Text breaks out of the switch, so it also
 * covers any value the switch does not name.
 */
#include "tools/wingdiv/classes_output.h"
#include "tools/wingdiv/commands.h"
#include "tools/wingdiv/console.h"

namespace wingdiv {

int run_classes(const Request& request) {
  switch (request.format) {
    case OutputFormat::Json: return write_output(classes_json());
    case OutputFormat::Csv: return write_output(classes_csv());
    case OutputFormat::Text: break;
  }
  return write_output(classes_text());
}

}  // namespace wingdiv
