#pragma once
// The NACA profile selection both NACA module windows share: the leading
// cards with the family and code lists, the code refresh on a family pick,
// and the colours of their gamma window header.
#include <vector>

#include "orvanta/frame/module_frame_layout.h"
#include "orvanta/presentation/naca_gamma.h"
#include "orvanta/shell/palette.h"

namespace orvanta {

class ModuleWindow;

// Class, wing geometry and the profile card (family, code of "NACA 4").
std::vector<InputCard> naca_leading_cards();

// Offers the codes of the window's selected family and selects the first.
void refresh_naca_codes(ModuleWindow& window);

// Picking a family refreshes the code list; call once the layout exists.
void connect_naca_family(ModuleWindow& window);

NacaGammaColours naca_gamma_colours(const Palette& colors);

}  // namespace orvanta
