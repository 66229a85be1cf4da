#pragma once
// The module window of the torsion box inside a NACA airfoil.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/naca_selection.h"

namespace orvanta {

class VDivAirfoilBoxGUI : public NacaSectionWindow<NacaBoxResults> {
 public:
  explicit VDivAirfoilBoxGUI(QWidget* dashboard = nullptr);
};

}  // namespace orvanta
