#include "orvanta/presentation/pages/page_values.h"

#include <string>

namespace orvanta {

void add_page_values(PageValues& values, const Inputs& inputs) {
  for (const auto& [key, value] : inputs) {
    std::visit([&, &k = key](const auto& v) { values.set(k, v); }, value);
  }
}

void add_page_values(PageValues& values, const std::vector<ResultField>& fields, std::string_view prefix) {
  for (const auto& field : fields) {
    const std::string key =
        prefix.empty() ? std::string(field.key) : std::string(prefix) + "." + std::string(field.key);
    if (const double* number = std::get_if<double>(&field.value)) {
      values.set(key, *number);
    } else {
      values.set(key, std::string(std::get<std::string_view>(field.value)));
    }
  }
}

}  // namespace orvanta
