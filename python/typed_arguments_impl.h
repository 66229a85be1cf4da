#pragma once
// The template of typed_arguments.h.
#include "orvanta/model/input_error.h"
#include "quellis/solver/errors.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv_python {

template <class Calculation>
auto naming_typed_keys(const std::vector<wingdiv::Assignment>& typed, const std::vector<wingdiv::InputKey>& keys,
                       Calculation&& calculation) -> decltype(calculation()) {
  try {
    return calculation();
  } catch (const quellis::InputError& error) {
    if (error.key().empty()) throw;
    throw wingdiv::ValueProblem(error.what(), typed_key(error.key(), typed, keys));
  } catch (const orvanta::InputError& error) {
    if (error.key().empty()) throw;
    throw wingdiv::ValueProblem(error.what(), typed_key(error.key(), typed, keys));
  }
}

}  // namespace wingdiv_python
