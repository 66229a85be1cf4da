#pragma once
// The error kinds of the solver. Each carries a complete user message; a
// window or command catches SolverError once and shows the message.
#include <stdexcept>
#include <string>

namespace quellis {

class SolverError : public std::runtime_error {
 public:
  explicit SolverError(const std::string& message) : std::runtime_error(message) {}
};

// Invalid input, or a matrix the model cannot use (message shown as is).
class InputError : public SolverError {
 public:
  explicit InputError(const std::string& message) : SolverError(message) {}
};

// A factorization or solve that failed; the text contains "singular".
class LinAlgError : public SolverError {
 public:
  explicit LinAlgError(const std::string& message) : SolverError(message) {}
};

}  // namespace quellis
