#pragma once
// The one error a calculation raises: its text is the complete message shown to the user.
#include <stdexcept>
#include <string>

namespace orvanta {

struct InputError : std::runtime_error {
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orvanta
