#pragma once
// Opens the calculation module window behind a dashboard card.
#include <string>

class QWidget;

namespace orvanta {

// Creates and shows a new, independent module window owned by the dashboard
// for the card key "box", "solid", "airfoil" or "airfoil_box". Returns the
// window, or nullptr for a key without a module window.
QWidget* open_module_window(const std::string& sketch_key, QWidget* dashboard);

}  // namespace orvanta
