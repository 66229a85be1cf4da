#pragma once
// Installs the report commands into the module windows: "📄 Report prikaza"
// in all four, "📄 Izveštaj" as the detailed report of the torsion box and as
// the current-view PDF of the other three.
namespace orvanta {

void register_report_commands();

}  // namespace orvanta
