#pragma once
// The one factory of Orvanta's auxiliary windows (about dialog, gamma plots,
// studies, report dialog, test engine): sized, coloured, owned and placed alike.
#include <optional>
#include <string>

#include <QSize>
#include <QString>

#include "orvanta/window_kit/window_owner.h"

class QWidget;

namespace orvanta {

struct ToplevelOptions {
  std::string geometry = "900x700";  // "WxH"; empty: the natural size
  std::optional<QSize> minsize = std::nullopt;
  bool modal = false;     // blocks every other window of the program
  bool maximize = false;  // wins over center
  bool center = true;
  std::string bg_key = "bg";
  // A transient window stays above its owner; a plain one (material database,
  // theory) is a window of its own that only closes with the owner.
  bool transient = true;
  // A name: the window opens where it was last left, where that fits the screen.
  QString remembered_as = {};
  // A kind: the owner keeps one window of it, found again by open_window_of_kind.
  QString kind = {};
};

// Creates a top-level window that belongs to the owner's window (it stays
// above it and closes with it), coloured from the owner's palette. Its size
// and minimum size are cut to the screen's available area; Esc closes it. The
// window is returned hidden and is deleted when closed; the caller fills it
// and calls show(), which also gives it the keyboard focus.
// Example: managed_toplevel(this, title, {.geometry = "980x760", .minsize = QSize(900, 700)}).
QWidget* managed_toplevel(const Owner& owner, const QString& title, const ToplevelOptions& options = {});

// The owner's open window of a kind, or nullptr: a command that would open a
// second one raises and refreshes this one instead.
QWidget* open_window_of_kind(const Owner& owner, const QString& kind);

// "980x760" -> 980 x 760; anything else gives no size.
std::optional<QSize> parse_geometry(const std::string& geometry);

}  // namespace orvanta
