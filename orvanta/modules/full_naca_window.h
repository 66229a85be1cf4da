#pragma once
// The solid NACA airfoil module window.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/naca_selection.h"

namespace orvanta {

class VDivAirfoilGUI : public NacaSectionWindow<FullNacaResults> {
 public:
  explicit VDivAirfoilGUI(QWidget* dashboard = nullptr);
};

}  // namespace orvanta
