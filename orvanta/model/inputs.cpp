#include "orvanta/model/inputs.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {
namespace {

[[noreturn]] void throw_missing(std::string_view key, const char* kind) {
  throw std::out_of_range("inputs record has no " + std::string(kind) + " '" + std::string(key) + "'");
}

constexpr std::size_t tagged_characters = 7;

// The key's length and first seven characters in one word.
std::uint64_t key_tag(std::string_view key) {
  std::uint64_t tag = std::min<std::uint64_t>(key.size(), 255);
  const std::size_t tagged = std::min(key.size(), tagged_characters);
  for (std::size_t i = 0; i < tagged; ++i) tag |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * (i + 1));
  return tag;
}

// The first slot a tag looks at (Fibonacci hashing: the top six bits of the
// product for 64 slots).
std::size_t home_slot(std::uint64_t tag) { return (tag * 0x9E3779B97F4A7C15ull) >> 58; }

}  // namespace

const Inputs::Entry* Inputs::find(std::string_view key) const {
  if (entries_.size() <= most_slotted) {
    const std::uint64_t tag = key_tag(key);
    const bool tag_decides = key.size() <= tagged_characters;
    for (std::size_t slot = home_slot(tag);; slot = (slot + 1) % slots_.size()) {
      if (slots_[slot] == 0) return nullptr;
      const std::size_t i = slots_[slot] - 1u;
      if (tags_[i] == tag && (tag_decides || entries_[i].first == key)) return &entries_[i];
    }
  }
  const auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
  return found == entries_.end() ? nullptr : &*found;
}

Inputs::Entry* Inputs::find(std::string_view key) {
  return const_cast<Entry*>(static_cast<const Inputs*>(this)->find(key));
}

void Inputs::append(std::string_view key, InputValue value) {
  entries_.emplace_back(std::string(key), std::move(value));
  if (entries_.size() > most_slotted) return;
  const std::uint64_t tag = key_tag(key);
  tags_[entries_.size() - 1] = tag;
  std::size_t slot = home_slot(tag);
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
