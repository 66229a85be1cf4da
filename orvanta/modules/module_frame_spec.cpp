#include "orvanta/modules/module_frame_spec.h"

#include "orvanta/model/aircraft_classes.h"

namespace orvanta {

std::vector<std::string> aircraft_class_choices() {
  std::vector<std::string> names;
  for (const auto& row : get_class_corrections()) names.push_back(row.name);
  return names;
}

}  // namespace orvanta
