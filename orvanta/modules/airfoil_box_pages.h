#pragma once
// Results and INFO pages of the torsion box inside a NACA airfoil.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/page.h"

namespace orvanta {

Page airfoil_box_results_page(const NacaBoxResults& r);
Page airfoil_box_info_page();

}  // namespace orvanta
