#pragma once
// Installs "📊 Param Study" into the torsion-box, NACA torsion-box and solid
// rectangular section module windows.
namespace orvanta {

void register_studies_commands();

}  // namespace orvanta
