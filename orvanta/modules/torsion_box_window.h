#pragma once
// The thin-walled torsion-box module window.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/section_window.h"

namespace orvanta {

class VDivGUI : public SectionWindow<TorsionBoxResults> {
 public:
  explicit VDivGUI(QWidget* dashboard = nullptr);
};

}  // namespace orvanta
