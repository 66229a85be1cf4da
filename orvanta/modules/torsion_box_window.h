#pragma once
// The thin-walled torsion-box module window.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/module_window.h"

namespace orvanta {

class VDivGUI : public ModuleWindow {
 public:
  explicit VDivGUI(QWidget* dashboard = nullptr);

  // Reads, checks and computes the current inputs; InputError on a failure.
  TorsionBoxResults compute_results() const;

  // Replaces the page by the wing and section drawing with its result lines;
  // a failed computation keeps the previous page.
  void show_graphics() override;
  // Opens a further gamma analysis window on every call.
  void show_gamma_analysis() override;

 protected:
  Page results_page() const override;
  Page info_page() const override;

 private:
  ModuleFrameLayout frame_layout();
};

}  // namespace orvanta
