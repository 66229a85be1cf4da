#include "quellis/solver/parameter_warnings.h"

#include "common/units/usual_range.h"
#include "quellis/solver/parameter_units.h"

namespace quellis {

std::vector<units::InputWarning> parameter_warnings(const WingParameters& p) {
  std::vector<units::InputWarning> warnings;
  for (const RealField& field : real_fields()) {
    const units::KeyUnit* unit = find_parameter_unit(field.name);
    if (!unit) continue;
    if (auto warning = units::usual_range_warning(*unit, p.*field.member)) warnings.push_back(std::move(*warning));
  }
  return warnings;
}

}  // namespace quellis
