#pragma once
// Ordered record of input values addressed by key: numbers and texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta {

using InputValue = std::variant<double, std::string>;

class Inputs {
 public:
  using Entry = std::pair<std::string, InputValue>;

  // Replaces the value of an existing key in place, or appends a new key.
  void set(std::string_view key, double value);
  void set(std::string_view key, std::string text);
  void set(std::string_view key, const char* text) { set(key, std::string(text)); }

  bool has(std::string_view key) const;
  bool is_number(std::string_view key) const;

  // Throw std::out_of_range when the key is missing or holds the other kind.
  double number(std::string_view key) const;
  const std::string& text(std::string_view key) const;
  const InputValue& value(std::string_view key) const;

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const Inputs&, const Inputs&) = default;

 private:
  const Entry* find(std::string_view key) const;
  Entry* find(std::string_view key);
  void append(std::string_view key, InputValue value);

  std::vector<Entry> entries_;
  // A look-up goes to the slot of its key's tag (length and first seven
  // characters) and on to the next until it finds the key or an empty slot:
  // each slot holds an entry's index + 1, or 0, and each entry its tag here,
  // so the key itself is compared only when the tag does not decide. A
  // record of more entries than most_slotted is searched entry by entry.
  static constexpr std::size_t most_slotted = 48;
  std::array<std::uint8_t, 64> slots_{};
  std::array<std::uint64_t, most_slotted> tags_{};
};

}  // namespace orvanta
