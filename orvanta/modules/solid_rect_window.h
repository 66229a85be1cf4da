#pragma once
// The solid rectangular section module window.
#include "orvanta/model/section_results.h"
#include "orvanta/modules/section_window.h"

namespace orvanta {

class VDivSolidRectGUI : public SectionWindow<SolidRectResults> {
 public:
  explicit VDivSolidRectGUI(QWidget* dashboard = nullptr);
};

}  // namespace orvanta
