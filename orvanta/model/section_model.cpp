/*
 * Sends a model kind to its section model: compute_section returns that model's results inside the
 * AnyResults variant, and validate_section runs only that model's input checks.
 */
#include "orvanta/model/section_model.h"

namespace orvanta {

AnyResults compute_section(ModelKind kind, const Inputs& inputs) {
  switch (kind) {
    case ModelKind::TorsionBox: return compute_torsion_box(inputs);
    case ModelKind::SolidRect: return compute_solid_rect(inputs);
    case ModelKind::FullNaca: return compute_full_naca(inputs);
    case ModelKind::NacaBox: return compute_naca_box(inputs);
  }
  // Reached only for a value outside the four enumerators, which falls back to the torsion box.
  return compute_torsion_box(inputs);
}

void validate_section(ModelKind kind, const Inputs& inputs) {
  switch (kind) {
    case ModelKind::TorsionBox: return validate_torsion_box(inputs);
    case ModelKind::SolidRect: return validate_solid_rect(inputs);
    case ModelKind::FullNaca: return validate_full_naca(inputs);
    case ModelKind::NacaBox: return validate_naca_box(inputs);
  }
}

}  // namespace orvanta
