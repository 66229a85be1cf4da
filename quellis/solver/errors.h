#pragma once
// The error kinds of the solver. Each carries a complete user message; a
// window or command catches SolverError once and shows the message.
#include <stdexcept>
#include <string>
#include <utility>

namespace quellis {

class SolverError : public std::runtime_error {
 public:
  explicit SolverError(const std::string& message) : std::runtime_error(message) {}
};

// Invalid input, or a matrix the model cannot use (message shown as is).
class InputError : public SolverError {
 public:
  explicit InputError(const std::string& message) : SolverError(message) {}
  // An error about one field, whose key a caller may act on (the Python module's `.key`).
  InputError(const std::string& message, std::string key) : SolverError(message), key_(std::move(key)) {}

  // The field at fault; empty when the error is not one field's.
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// A factorization or solve that failed. Callers tell the kinds apart by type
// (NearSingularError, SingularSolveError below), never by the message.
class LinAlgError : public SolverError {
 public:
  explicit LinAlgError(const std::string& message) : SolverError(message) {}
};

// The static twist system is (nearly) singular at the asked speed: the speed
// lies on a divergence pole. Caught as an InputError where the kind does not matter.
class NearSingularError : public InputError {
 public:
  explicit NearSingularError(const std::string& message) : InputError(message) {}
};

// The solve of the twist system found it singular.
class SingularSolveError : public LinAlgError {
 public:
  explicit SingularSolveError(const std::string& message) : LinAlgError(message) {}
};

}  // namespace quellis
