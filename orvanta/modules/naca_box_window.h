#pragma once
// The module window of the torsion box inside a NACA airfoil.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/section_window.h"

namespace orvanta {

class VDivAirfoilBoxGUI : public SectionWindow<NacaBoxResults> {
 public:
  explicit VDivAirfoilBoxGUI(QWidget* dashboard = nullptr);

  void update_naca_codes() override;
};

}  // namespace orvanta
