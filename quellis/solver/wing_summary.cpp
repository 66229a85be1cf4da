#include "quellis/solver/wing_summary.h"

#include "common/numtext/numtext.h"
#include "common/units/usual_range.h"

namespace quellis {

std::string wing_summary(const WingParameters& p) {
  const auto n = [](double value) { return units::compact_number(value); };
  return "Wing: L = " + n(p.L) + " m, Cr = " + n(p.Cr) + " m, Ct = " + n(p.Ct) + " m, spars " + n(p.x_front) + "–" +
         n(p.x_rear) + ", h/c = " + n(p.h_rel) + ", t = " + n(p.t) + " m, G = " + n(p.G_GPa) +
         " GPa, ag = " + numtext::general(p.ag, 11) + "/rad, e = " + n(p.e) + ", rho = " + n(p.rho) +
         " kg/m3, M = " + numtext::plain_int(p.M);
}

}  // namespace quellis
