#include "orvanta/modules/module_factory.h"

#include <map>

#include <QWidget>

#include "orvanta/modules/naca_box_window.h"
#include "orvanta/modules/full_naca_window.h"
#include "orvanta/modules/solid_rect_window.h"
#include "orvanta/modules/torsion_box_window.h"

namespace orvanta {
namespace {

using ModuleCreator = QWidget* (*)(QWidget* dashboard);

const std::map<std::string, ModuleCreator>& module_creators() {
  static const std::map<std::string, ModuleCreator> creators = {
      {"box", [](QWidget* dashboard) -> QWidget* { return new VDivGUI(dashboard); }},
      {"solid", [](QWidget* dashboard) -> QWidget* { return new VDivSolidRectGUI(dashboard); }},
      {"airfoil", [](QWidget* dashboard) -> QWidget* { return new VDivAirfoilGUI(dashboard); }},
      {"airfoil_box", [](QWidget* dashboard) -> QWidget* { return new VDivAirfoilBoxGUI(dashboard); }},
  };
  return creators;
}

}  // namespace

QWidget* open_module_window(const std::string& sketch_key, QWidget* dashboard) {
  const auto it = module_creators().find(sketch_key);
  if (it == module_creators().end()) return nullptr;
  QWidget* window = it->second(dashboard);
  window->show();
  return window;
}

}  // namespace orvanta
