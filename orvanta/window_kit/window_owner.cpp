/*
 * Turns an Owner into a parent widget and a palette: a holder's root wins over the bare window,
 * and the holder's colours overlay the defaults key by key.
 */
#include "orvanta/window_kit/window_owner.h"

#include <QWidget>

namespace orvanta {

// The dynamic_cast lets a widget that also implements WindowOwner count as a holder; for a plain
// widget, holder_ stays null.
Owner::Owner(QWidget* window) : window_(window), holder_(dynamic_cast<const WindowOwner*>(window)) {}

Owner::Owner(const WindowOwner& holder) : holder_(&holder) {}

Owner::Owner(const WindowOwner* holder) : holder_(holder) {}

Palette _wm_colors(std::optional<Owner> owner) {
  Palette palette = dark_palette();
  if (!owner || !owner->holder()) return palette;
  if (const Palette* own = owner->holder()->colors()) {
    for (const auto& [key, value] : *own) palette[key] = value;
  }
  return palette;
}

QWidget* _wm_parent(const Owner& owner) {
  if (owner.holder()) {
    if (QWidget* root = owner.holder()->root()) return root;
  }
  return owner.window();
}

}  // namespace orvanta
