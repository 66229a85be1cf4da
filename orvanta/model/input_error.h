#pragma once
// The one error a calculation raises: its text is the complete message shown to the user.
#include <stdexcept>
#include <string>
#include <utility>

namespace orvanta {

struct InputError : std::runtime_error {
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
  // An error about one input, whose key a caller may act on (the Python module's `.key`).
  InputError(const std::string& message, std::string key) : std::runtime_error(message), key_(std::move(key)) {}

  // The input at fault; empty when the error is not one input's.
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace orvanta
