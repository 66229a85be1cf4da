/*
 * text formats each variant kind its own way through numtext. real widens an integer to double and
 * rejects text with an InputError that quotes it.
 */
#include "orvanta/test_engine/stored_cases/case_value.h"

#include "common/numtext/numtext.h"
#include "orvanta/model/input_error.h"

namespace orvanta {

std::string CaseValue::text() const {
  if (const auto* integer = std::get_if<long long>(&value_)) return numtext::plain_int(*integer);
  if (const auto* real = std::get_if<double>(&value_)) return numtext::plain(*real);
  // Integer and real were handled above, so only the string alternative is left and std::get
  // cannot throw.
  return std::get<std::string>(value_);
}

double CaseValue::real() const {
  if (const auto* integer = std::get_if<long long>(&value_)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  // For example, calling real on the value "NACA 4" throws, and the message contains that text.
  throw InputError("Vrednost test primera '" + std::get<std::string>(value_) + "' nije broj.");
}

}  // namespace orvanta
