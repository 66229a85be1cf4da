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
  // (A number is looked up inline: the models read many by literal keys,
  // whose tags the compiler works out.)
  double number(std::string_view key) const {
    const Entry* entry = find(key);
    if (!entry || !std::holds_alternative<double>(entry->second)) throw_missing(key, "number");
    return std::get<double>(entry->second);
  }
  const std::string& text(std::string_view key) const;
  const InputValue& value(std::string_view key) const;

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const Inputs&, const Inputs&) = default;

 private:
  static constexpr std::size_t tagged_characters = 7;

  // The key's length and first seven characters in one word.
  static constexpr std::uint64_t key_tag(std::string_view key) {
    std::uint64_t tag = key.size() < 255 ? key.size() : 255;
    const std::size_t tagged = key.size() < tagged_characters ? key.size() : tagged_characters;
    for (std::size_t i = 0; i < tagged; ++i) tag |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * (i + 1));
    return tag;
  }

  // The first slot a tag looks at (Fibonacci hashing: the top six bits of
  // the product for 64 slots).
  static constexpr std::size_t home_slot(std::uint64_t tag) { return (tag * 0x9E3779B97F4A7C15ull) >> 58; }

  const Entry* find(std::string_view key) const {
    if (entries_.size() > most_slotted) return find_unslotted(key);
    const std::uint64_t tag = key_tag(key);
    for (std::size_t slot = home_slot(tag);; slot = (slot + 1) % slots_.size()) {
      if (slots_[slot] == 0) return nullptr;
      const std::size_t i = slots_[slot] - 1u;
      if (tags_[i] == tag && (key.size() <= tagged_characters || entries_[i].first == key)) return &entries_[i];
    }
  }
  Entry* find(std::string_view key) { return const_cast<Entry*>(static_cast<const Inputs*>(this)->find(key)); }
  const Entry* find_unslotted(std::string_view key) const;
  void append(std::string_view key, InputValue value);
  [[noreturn]] static void throw_missing(std::string_view key, const char* kind);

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
