#include "orvanta/model/model_kind.h"

namespace orvanta {

std::string_view model_cli_name(ModelKind kind) {
  switch (kind) {
    case ModelKind::TorsionBox: return "torsion_box";
    case ModelKind::SolidRect: return "solid_rect";
    case ModelKind::FullNaca: return "full_naca";
    case ModelKind::NacaBox: return "naca_box";
  }
  return {};
}

std::optional<ModelKind> model_kind_from_cli_name(std::string_view name) {
  for (ModelKind kind : all_model_kinds) {
    if (model_cli_name(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace orvanta
