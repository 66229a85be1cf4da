#pragma once
// The UTF-8 texts of the pure layers as the widgets' strings.
#include <string_view>

#include <QString>

namespace orvanta {

inline QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvanta
