#include "orvanta/presentation/pages/wing_summary.h"

#include "common/numtext/numtext.h"

namespace orvanta {

std::string wing_summary(const CommonResults& r) {
  const Inputs& in = r.inputs;
  return "Krilo: b = " + numtext::plain(in.number("b")) + " m, l_s = " + numtext::plain(in.number("ls")) +
         " m, l_n = " + numtext::plain(in.number("ln")) + " m, eta = " + numtext::plain(in.number("eta")) + ", " +
         in.text("aircraft_class") + "; V_D = " + numtext::fixed(r.V_div, 3) + " m/s";
}

}  // namespace orvanta
