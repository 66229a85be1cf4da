#pragma once
// A module window of one section model: its calculation, pages, drawing and
// gamma window, given as a table of functions. Each of the four windows only
// adds its frame layout (and the NACA windows their profile selection).
#include "orvanta/frame/module_window.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/presentation/gamma_window_content.h"
#include "orvanta/presentation/graphics_page.h"

namespace orvanta {

template <typename Results>
struct SectionFunctions {
  Results (*compute)(const Inputs&);
  Page (*results_page)(const Results&);
  Page (*info_page)();
  GraphicsPage (*graphics_page)(const Results&);
  GammaWindowContent (*gamma_content)(const Results&, const Palette& colors);
};

template <typename Results>
class SectionWindow : public ModuleWindow {
 public:
  // Reads, checks and computes the current inputs; InputError on a failure.
  Results compute_results() const { return functions_.compute(read_inputs()); }

  // Opens a further gamma analysis window on every call.
  void show_gamma_analysis() override {
    run_reporting_errors([this] { open_gamma_window(this, functions_.gamma_content(compute_results(), *colors())); });
  }

 protected:
  SectionWindow(ModelKind kind, QWidget* dashboard, const SectionFunctions<Results>& functions)
      : ModuleWindow(kind, dashboard), functions_(functions) {}

  Page results_page() const override { return functions_.results_page(compute_results()); }
  Page info_page() const override { return functions_.info_page(); }
  GraphicsPage graphics_page() const override { return functions_.graphics_page(compute_results()); }

 private:
  SectionFunctions<Results> functions_;
};

}  // namespace orvanta
