#pragma once
// The owner of an auxiliary window: an object that holds its window (`root`)
// and, as a rule, its palette (`colors`), or a bare window.
#include <concepts>
#include <optional>

#include <QWidget>

#include "orvanta/presentation/palette.h"

namespace orvanta {

// Mixed into the dashboard and the module windows.
class WindowOwner {
 public:
  virtual ~WindowOwner() = default;
  virtual QWidget* root() const = 0;
  // The owner's own palette; none means the defaults.
  virtual const Palette* colors() const { return nullptr; }
};

// Either kind of owner. A window that is itself a WindowOwner counts as one.
class Owner {
 public:
  Owner(QWidget* window);            // NOLINT(google-explicit-constructor): a bare window is an owner
  Owner(const WindowOwner& holder);  // NOLINT(google-explicit-constructor)
  Owner(const WindowOwner* holder);  // NOLINT(google-explicit-constructor)
  // A window that is an owner object too (module windows pass `this`).
  template <typename W>
  requires std::derived_from<W, QWidget> && std::derived_from<W, WindowOwner> Owner(W* window)
      : Owner(static_cast<QWidget*>(window)) {}  // NOLINT(google-explicit-constructor)

  QWidget* window() const { return window_; }
  const WindowOwner* holder() const { return holder_; }

 private:
  QWidget* window_ = nullptr;
  const WindowOwner* holder_ = nullptr;
};

// A fresh copy of the twelve default keys, overlaid with the owner's palette.
Palette _wm_colors(std::optional<Owner> owner = std::nullopt);

// The owner's root window if it has one, else the owner itself.
QWidget* _wm_parent(const Owner& owner);

}  // namespace orvanta
