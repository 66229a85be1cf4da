#include "quellis/solver/validate.h"

#include <cmath>
#include <string>

#include "common/language/language.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {
namespace {

void check_finite(const WingParameters& p) {
  for (const RealField& field : real_fields()) {
    if (!std::isfinite(p.*field.member)) {
      throw InputError(language::format("Parametar {} mora biti konacan broj.", field_label(field.name)),
                       std::string(field.name));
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
      throw InputError(language::format("Parametar {} mora biti pozitivan.", field_label(field.name)),
                       std::string(field.name));
    }
  }
}

}  // namespace

void validate(const WingParameters& p) {
  check_finite(p);
  check_positive(p);
  if (!(0.0 <= p.x_front && p.x_front < p.x_rear && p.x_rear <= 1.0)) {
    throw InputError(language::format("Mora vaziti 0 <= {} < {} <= 1.", field_label("x_front"), field_label("x_rear")));
  }
  if (!(0.0 < p.h_rel && p.h_rel < 1.0)) {
    throw InputError(language::format("Parametar {} mora biti izmedju 0 i 1.", field_label("h_rel")), "h_rel");
  }
  if (!(-1.0 <= p.e && p.e <= 1.0)) {
    throw InputError(language::text("Relativni ekscentricitet e mora biti izmedju -1 i 1."), "e");
  }
  if (p.M < 1 || p.M > 6) throw InputError(language::text("Broj baznih funkcija M mora biti ceo broj od 1 do 6."), "M");
}

}  // namespace quellis
