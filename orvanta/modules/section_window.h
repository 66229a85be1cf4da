#pragma once
// A module window of one section model: its calculation, pages, drawing and
// gamma window, given as a table of functions. Each of the four windows only
// adds its frame layout (and the NACA windows their profile selection).
// A window is complete once this constructor has run: the overrides the
// frame calls while opening are all defined here.
#include <functional>

#include "orvanta/module_frame/module_window.h"
#include "orvanta/modules/gamma_window.h"
#include "orvanta/presentation/drawings/graphics_page.h"
#include "orvanta/presentation/gamma/gamma_window_content.h"
#include "orvanta/presentation/pages/input_warning_lines.h"
#include "orvanta/presentation/pages/wing_summary.h"

namespace orvanta {

template <typename Results>
struct SectionFunctions {
  std::function<Results(const Inputs&)> compute;
  std::function<Page(const Results&)> results_page;
  std::function<Page()> info_page;
  std::function<GraphicsPage(const Results&)> graphics_page;
  std::function<GammaWindowContent(const Results&, const GammaThemeColours&)> gamma_content;
};

template <typename Results>
class SectionWindow : public ModuleWindow {
 public:
  // Reads, checks and computes the current inputs; InputError on a failure.
  Results compute_results() const { return functions_.compute(read_inputs()); }

  // Opens the gamma analysis window, or draws the open one again for the current inputs.
  void show_gamma_analysis() override {
    run_reporting_errors([this] {
      const Palette& p = *colors();
      const GammaThemeColours theme{palette_colour(p, "bg"), palette_colour(p, "text"), palette_colour(p, "subtext")};
      const Results results = compute_results();
      show_gamma_window(*this, functions_.gamma_content(results, theme), wing_summary(results));
    });
  }

 protected:
  // Builds the frame and opens on the INFO page with the defaults.
  SectionWindow(ModelKind kind, QWidget* dashboard, const SectionFunctions<Results>& functions,
                const ModuleFrameLayout& layout)
      : ModuleWindow(kind, dashboard), functions_(functions) {
    open_with(layout);
  }

  // The model's warnings about the inputs follow the page and the drawing's lines.
  Page results_page() const override {
    const Results results = compute_results();
    return with_warnings(functions_.results_page(results), results);
  }
  Page info_page() const override { return functions_.info_page(); }
  GraphicsPage graphics_page() const override {
    const Results results = compute_results();
    GraphicsPage page = functions_.graphics_page(results);
    page.lines = with_warnings(std::move(page.lines), results);
    return page;
  }

 private:
  Page with_warnings(Page page, const Results& results) const {
    return with_input_warnings(std::move(page), model_kind(), results.inputs);
  }

  SectionFunctions<Results> functions_;
};

}  // namespace orvanta
