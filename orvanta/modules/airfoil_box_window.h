#pragma once
// The module window of the torsion box inside a NACA airfoil.
#include "orvanta/modules/airfoil_window.h"

namespace orvanta {

class VDivAirfoilBoxGUI : public VDivAirfoilGUI {
 public:
  explicit VDivAirfoilBoxGUI(QWidget* dashboard = nullptr);

  // Reads, checks and computes the current inputs; InputError on a failure.
  NacaBoxResults compute_results() const;

  void show_graphics() override;

 protected:
  Page results_page() const override;
  Page info_page() const override;
  GammaWindowContent gamma_content() const override;

 private:
  ModuleFrameLayout frame_layout();
};

}  // namespace orvanta
