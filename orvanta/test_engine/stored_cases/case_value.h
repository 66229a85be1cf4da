#pragma once
// One stored value of a test case: an integer, a real or a text. The kind is
// kept as stored, so 2700 shows as "2700" and 5.0 as "5.0".
#include <string>
#include <variant>

namespace orvanta {

class CaseValue {
 public:
  CaseValue() : value_(std::string()) {}
  CaseValue(int value) : value_(static_cast<long long>(value)) {}  // NOLINT(google-explicit-constructor)
  CaseValue(long long value) : value_(value) {}                    // NOLINT(google-explicit-constructor)
  CaseValue(double value) : value_(value) {}                       // NOLINT(google-explicit-constructor)
  CaseValue(std::string text) : value_(std::move(text)) {}         // NOLINT(google-explicit-constructor)
  CaseValue(const char* text) : value_(std::string(text)) {}       // NOLINT(google-explicit-constructor)

  bool is_integer() const { return std::holds_alternative<long long>(value_); }
  bool is_real() const { return std::holds_alternative<double>(value_); }
  bool is_text() const { return std::holds_alternative<std::string>(value_); }

  // An integer as "2700", a real as its plain number text ("26000000000.0",
  // "15.791599999999999"), a text unchanged.
  std::string text() const;
  // The number as a real; InputError for a text.
  double real() const;

  friend bool operator==(const CaseValue&, const CaseValue&) = default;

 private:
  std::variant<long long, double, std::string> value_;
};

}  // namespace orvanta
