/*
 * Computes the Saint-Venant torsion factor from the side ratio.
 */
#include "orvanta/model/saint_venant.h"

namespace orvanta {

double saint_venant_factor(double ratio) {
  const double ratio4 = ratio * ratio * ratio * ratio;
  // For a square, ratio 1: 1/3 - 0.21 * 11/12 = 0.3333 - 0.1925 = 0.1408.
  return 1.0 / 3.0 - 0.21 * ratio * (1.0 - ratio4 / 12.0);
}

}  // namespace orvanta
