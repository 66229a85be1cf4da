#pragma once
// The two error kinds of the solver. Both carry a complete user message.
#include <stdexcept>
#include <string>

namespace quellis {

// Invalid input, or a matrix the model cannot use (message shown as is).
class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

// A factorization or solve that failed; the text contains "singular".
class LinAlgError : public std::runtime_error {
 public:
  explicit LinAlgError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quellis
