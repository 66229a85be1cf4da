#include "orvanta/model/inputs.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {
namespace {

[[noreturn]] void throw_missing(std::string_view key, const char* kind) {
  throw std::out_of_range("inputs record has no " + std::string(kind) + " '" + std::string(key) + "'");
}

constexpr std::size_t tagged_characters = 7;

// The key's length and first characters in one word.
std::uint64_t key_tag(std::string_view key) {
  std::uint64_t tag = std::min<std::uint64_t>(key.size(), 255);
  const std::size_t tagged = std::min(key.size(), tagged_characters);
  for (std::size_t i = 0; i < tagged; ++i) tag |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * (i + 1));
  return tag;
}

// The first slot a tag looks at (Fibonacci hashing: the top bits of the product).
std::size_t home_slot(std::uint64_t tag) { return (tag * 0x9E3779B97F4A7C15ull) >> 58; }
static_assert(std::size_t{1} << (64 - 58) == 64, "the slots are indexed by the top six bits");

}  // namespace

const Inputs::Entry* Inputs::find(std::string_view key) const {
  const std::uint64_t tag = key_tag(key);
  const bool tag_decides = key.size() <= tagged_characters;
  const auto matches = [&](std::size_t i) { return key_tags_[i] == tag && (tag_decides || entries_[i].first == key); };
  if (entries_.size() <= most_slotted) {
    for (std::size_t slot = home_slot(tag);; slot = (slot + 1) % slots_.size()) {
      if (slots_[slot] == 0) return nullptr;
      if (matches(slots_[slot] - 1u)) return &entries_[slots_[slot] - 1u];
    }
  }
  for (std::size_t i = 0; i < key_tags_.size(); ++i) {
    if (matches(i)) return &entries_[i];
  }
  return nullptr;
}

Inputs::Entry* Inputs::find(std::string_view key) {
  return const_cast<Entry*>(static_cast<const Inputs*>(this)->find(key));
}

void Inputs::append(std::string_view key, InputValue value) {
  entries_.emplace_back(std::string(key), std::move(value));
  key_tags_.push_back(key_tag(key));
  if (entries_.size() > most_slotted) return;
  std::size_t slot = home_slot(key_tags_.back());
  while (slots_[slot] != 0) slot = (slot + 1) % slots_.size();
  slots_[slot] = static_cast<std::uint8_t>(entries_.size());
}

void Inputs::set(std::string_view key, double value) {
  if (Entry* entry = find(key)) {
    entry->second = value;
  } else {
    append(key, value);
  }
}

void Inputs::set(std::string_view key, std::string text) {
  if (Entry* entry = find(key)) {
    entry->second = std::move(text);
  } else {
    append(key, std::move(text));
  }
}

bool Inputs::has(std::string_view key) const { return find(key) != nullptr; }

bool Inputs::is_number(std::string_view key) const {
  const Entry* entry = find(key);
  return entry && std::holds_alternative<double>(entry->second);
}

double Inputs::number(std::string_view key) const {
  const Entry* entry = find(key);
  if (!entry || !std::holds_alternative<double>(entry->second)) throw_missing(key, "number");
  return std::get<double>(entry->second);
}

const std::string& Inputs::text(std::string_view key) const {
  const Entry* entry = find(key);
  if (!entry || !std::holds_alternative<std::string>(entry->second)) throw_missing(key, "text");
  return std::get<std::string>(entry->second);
}

const InputValue& Inputs::value(std::string_view key) const {
  const Entry* entry = find(key);
  if (!entry) throw_missing(key, "key");
  return entry->second;
}

}  // namespace orvanta
