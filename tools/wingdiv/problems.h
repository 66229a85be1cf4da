#pragma once
// The two kinds of failure before a calculation runs.
#include <stdexcept>
#include <string>
#include <utility>

namespace wingdiv {

// A failure that may name the key at fault, for callers that act on the key
// (the Python module) rather than read the message.
class KeyedProblem : public std::runtime_error {
 public:
  explicit KeyedProblem(const std::string& message, std::string key = {})
      : std::runtime_error(message), key_(std::move(key)) {}

  // The typed key at fault; empty when the problem is not one key's.
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// A command line the calculator cannot read (exit 2).
class UsageProblem : public KeyedProblem {
 public:
  using KeyedProblem::KeyedProblem;
};

// A value it cannot take, or a file it cannot read or write (exit 1); the
// message names the key or the file.
class ValueProblem : public KeyedProblem {
 public:
  using KeyedProblem::KeyedProblem;
};

}  // namespace wingdiv
