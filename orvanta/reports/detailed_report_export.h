#pragma once
// "📄 Izveštaj" of the torsion-box window: the detailed PDF report from a fresh
// calculation of the fields, whatever the output area shows.
namespace orvanta {

class ModuleWindow;

void export_detailed_report_pdf(ModuleWindow& window);

}  // namespace orvanta
