#pragma once
// The NACA profile selection both NACA module windows share: the frame with
// the family and code lists and the code refresh on a family pick.
#include <vector>

#include "orvanta/module_frame/module_frame_layout.h"
#include "orvanta/modules/section_window.h"

namespace orvanta {

// Class, wing geometry and the profile card (family, code of "NACA 4"),
// then the window's own cards.
ModuleFrameLayout naca_frame_layout(QString window_title, QString subtitle, std::vector<InputCard> own_cards,
                                    StudyCommand study);

// Offers the codes of the window's selected family and selects the first.
void refresh_naca_codes(ModuleWindow& window);

// Picking a family refreshes the code list; call once the layout exists.
void connect_naca_family(ModuleWindow& window);

// A section window with the NACA profile selection.
template <typename Results>
class NacaSectionWindow : public SectionWindow<Results> {
 public:
  void update_naca_codes() override { refresh_naca_codes(*this); }

 protected:
  NacaSectionWindow(ModelKind kind, QWidget* dashboard, const SectionFunctions<Results>& functions,
                    const ModuleFrameLayout& layout)
      : SectionWindow<Results>(kind, dashboard, functions, layout) {
    connect_naca_family(*this);
  }
};

}  // namespace orvanta
