#pragma once
// A doubtful input: it still computes, but the user is told, naming the field.
// The calculator and Quellis show the English words, Orvanta the Serbian.
#include <string>

namespace units {

struct InputWarning {
  std::string key;  // the input it concerns
  std::string english;
  std::string serbian;

  friend bool operator==(const InputWarning&, const InputWarning&) = default;
};

}  // namespace units
