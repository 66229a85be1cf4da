#include "quellis/solver/validate.h"

#include <cmath>
#include <string>

#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {
namespace {

void check_finite(const WingParameters& p) {
  for (const RealField& field : real_fields()) {
    if (!std::isfinite(p.*field.member)) {
      throw InputError("Parametar " + field_label(field.name) + " mora biti konacan broj.", std::string(field.name));
    }
  }
}

void check_positive(const WingParameters& p) {
  static const RealField positive[] = {
      {"L", &WingParameters::L},   {"Cr", &WingParameters::Cr},       {"Ct", &WingParameters::Ct},
      {"t", &WingParameters::t},   {"G_GPa", &WingParameters::G_GPa}, {"rho", &WingParameters::rho},
      {"ag", &WingParameters::ag},
  };
  for (const RealField& field : positive) {
    if (!(p.*field.member > 0.0)) {
      throw InputError("Parametar " + field_label(field.name) + " mora biti pozitivan.", std::string(field.name));
    }
  }
}

}  // namespace

void validate(const WingParameters& p) {
  check_finite(p);
  check_positive(p);
  if (!(0.0 <= p.x_front && p.x_front < p.x_rear && p.x_rear <= 1.0)) {
    throw InputError("Mora vaziti 0 <= " + field_label("x_front") + " < " + field_label("x_rear") + " <= 1.");
  }
  if (!(0.0 < p.h_rel && p.h_rel < 1.0)) {
    throw InputError("Parametar " + field_label("h_rel") + " mora biti izmedju 0 i 1.", "h_rel");
  }
  if (!(-1.0 <= p.e && p.e <= 1.0)) {
    throw InputError("Relativni ekscentricitet e mora biti izmedju -1 i 1.", "e");
  }
  if (p.M < 1 || p.M > 6) throw InputError("Broj baznih funkcija M mora biti ceo broj od 1 do 6.", "M");
}

}  // namespace quellis
