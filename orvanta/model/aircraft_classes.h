#pragma once
// Empirical correction of the torsional length by aircraft class.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct ClassCorrection {
  std::string name;
  double gamma;
  std::string gamma_range;
  std::string Lt_note;
};

// The eight classes in drop-down order.
const std::vector<ClassCorrection>& get_class_corrections();

std::optional<ClassCorrection> find_class_correction(std::string_view name);

// The table's row of the class; null for another name.
const ClassCorrection* class_correction_row(std::string_view name);

}  // namespace orvanta
