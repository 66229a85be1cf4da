#pragma once
// The solid NACA airfoil module window, with the family and code selections
// that the NACA torsion-box window inherits.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/gamma_window_content.h"
#include "orvanta/modules/module_window.h"

namespace orvanta {

class VDivAirfoilGUI : public ModuleWindow {
 public:
  explicit VDivAirfoilGUI(QWidget* dashboard = nullptr);

  // Offers the codes of the selected family and selects the first of them.
  void update_naca_codes();

  // Reads, checks and computes the current inputs; InputError on a failure.
  FullNacaResults compute_results() const;

  // Replaces the page by the planform and section drawing; a failed
  // computation keeps the previous page.
  void show_graphics() override;
  // Opens a further gamma analysis window on every call.
  void show_gamma_analysis() override;

 protected:
  // For a derived NACA window: the frame without opening it.
  VDivAirfoilGUI(ModelKind kind, QWidget* dashboard);

  Page results_page() const override;
  Page info_page() const override;

  // The cards both NACA windows open with: class, wing geometry, profile.
  static std::vector<InputCardSpec> leading_cards();
  // Picking a family replaces the code list; call once the layout exists.
  void connect_family_selection();
  // The gamma window's content for the current inputs.
  virtual GammaWindowContent gamma_content() const;

 private:
  ModuleFrameLayout frame_layout();
};

}  // namespace orvanta
