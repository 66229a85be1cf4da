#include "quellis/solver/divergence_pressure.h"

#include <cmath>
#include <limits>

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {

double divergence_speed_of_pressure(double q_D, double rho) {
  if (!(rho > 0.0)) throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label("rho")));
  const double V_D = std::sqrt(2.0 * q_D / rho);
  if (!std::isfinite(V_D)) {
    // A real divergence pressure, but the density is so small that V_D leaves the number range.
    throw InputError(
        language::format("Brzina divergencije V_D nije konacan broj za rho = {} kg/m3; gustina vazduha je premala.",
                         numtext::general(rho, 6)));
  }
  if (!(V_D >= std::numeric_limits<double>::min())) {
    // The pressure is so small, or the density so large, that V_D rounds to nothing.
    throw InputError(language::format(
        "Brzina divergencije V_D je premala da bi se izrazila brojem za rho = {} kg/m3; proveri rho i ag.",
        numtext::general(rho, 6)));
  }
  return V_D;
}

}  // namespace quellis
