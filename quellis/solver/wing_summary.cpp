#include "quellis/solver/wing_summary.h"

#include "common/language/language.h"
#include "common/numtext/numtext.h"
#include "common/units/usual_range.h"

namespace quellis {

std::string wing_summary(const WingParameters& p) {
  const auto n = [](double value) { return units::compact_number(value); };
  return language::format(
      "Wing: L = {} m, Cr = {} m, Ct = {} m, spars {}–{}, h/c = {}, t = {} m, G = {} GPa, ag = {}/rad, e = {}, rho = {} "
      "kg/m3, M = {}",
      n(p.L), n(p.Cr), n(p.Ct), n(p.x_front), n(p.x_rear), n(p.h_rel), n(p.t), n(p.G_GPa), numtext::general(p.ag, 11),
      n(p.e), n(p.rho), numtext::plain_int(p.M));
}

}  // namespace quellis
