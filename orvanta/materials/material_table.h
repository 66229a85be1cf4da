#pragma once
// The fixed table of typical aerospace materials: categories, materials and
// their properties, each in display order.
#include <string>
#include <variant>
#include <vector>

namespace orvanta {

// A real (written with a decimal point), an integer (without) or a text.
using PropertyValue = std::variant<double, long long, std::string>;

struct MaterialProperty {
  std::string label;  // "E [GPa]", "σ_y [MPa]", "Napomena", ...
  PropertyValue value;
};

using MaterialProperties = std::vector<MaterialProperty>;

struct Material {
  std::string name;
  MaterialProperties properties;
};

struct MaterialCategory {
  std::string name;
  std::vector<Material> materials;
};

// Sixteen materials in four categories: "Metali", "Kompoziti / Lamina",
// "Vlakna", "Polimeri / Matrice".
const std::vector<MaterialCategory>& get_materials();

// The category of that name; nullptr when there is none.
const MaterialCategory* find_category(const std::string& name);

// The material of that name in the category; nullptr when there is none.
const Material* find_material(const MaterialCategory& category, const std::string& name);

}  // namespace orvanta
