#pragma once
// The solid NACA airfoil module window.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/section_window.h"

namespace orvanta {

class VDivAirfoilGUI : public SectionWindow<FullNacaResults> {
 public:
  explicit VDivAirfoilGUI(QWidget* dashboard = nullptr);

  void update_naca_codes() override;
};

}  // namespace orvanta
