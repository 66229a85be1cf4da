#include "tools/wingdiv/wing_arguments.h"

#include "quellis/solver/parameter_fields.h"

namespace wingdiv {
namespace {

constexpr std::size_t wing_field_count = 14;  // the WingParameters fields lead the field table

}  // namespace

bool is_wing_key(std::string_view key) {
  const auto& fields = quellis::parameter_fields();
  for (std::size_t i = 0; i < wing_field_count; ++i) {
    if (fields[i].key == key) return true;
  }
  return false;
}

std::string wing_key_list() {
  std::string keys;
  for (std::size_t i = 0; i < wing_field_count; ++i) {
    keys += (i ? " " : "") + quellis::parameter_fields()[i].key;
  }
  return keys;
}

quellis::WingParameters read_wing(const WingTexts& typed) {
  return quellis::read_parameters([&](std::string_view key) {
    const auto it = typed.find(key);
    if (it != typed.end()) return it->second;
    for (const quellis::ParameterField& field : quellis::parameter_fields()) {
      if (field.key == key) return field.default_text;
    }
    return std::string();
  });
}

}  // namespace wingdiv
