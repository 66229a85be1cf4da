#include "orvanta/model/aircraft_classes.h"

namespace orvanta {

const std::vector<ClassCorrection>& get_class_corrections() {
  static const std::vector<ClassCorrection> table = {
      {"UAV (mali/srednji)", 0.8, "0.7-0.9", "L_t ~ 0.8 * b/2"},
      {"Jedrilica", 0.9, "0.8-1.0", "L_t ~ 0.9 * b/2"},
      {"STOL / visokokrilni avion", 0.9, "0.8-0.95", "L_t ~ 0.9 * b/2"},
      {"GA avion (Cessna 172)", 0.75, "0.7-0.85", "L_t ~ 0.75 * b/2"},
      {"Regionalni turboprop", 0.7, "0.65-0.8", "L_t ~ 0.7 * b/2"},
      {"Transportni avion", 0.7, "0.6-0.8", "L_t ~ 0.7 * b/2"},
      {"Poslovni mlaznjak", 0.65, "0.6-0.75", "L_t ~ 0.65 * b/2"},
      {"Lovački avion", 0.6, "0.5-0.7", "L_t ~ 0.6 * b/2"},
  };
  return table;
}

const ClassCorrection* class_correction_row(std::string_view name) {
  for (const ClassCorrection& row : get_class_corrections()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::optional<ClassCorrection> find_class_correction(std::string_view name) {
  const ClassCorrection* row = class_correction_row(name);
  if (!row) return std::nullopt;
  return *row;
}

}  // namespace orvanta
