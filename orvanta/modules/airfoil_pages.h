#pragma once
// Results and INFO pages of the solid NACA airfoil module.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/page.h"

namespace orvanta {

Page airfoil_results_page(const FullNacaResults& r);
Page airfoil_info_page();

}  // namespace orvanta
