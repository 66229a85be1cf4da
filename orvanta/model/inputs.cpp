#include "orvanta/model/inputs.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {

void Inputs::throw_missing(std::string_view key, const char* kind) {
  throw std::out_of_range("inputs record has no " + std::string(kind) + " '" + std::string(key) + "'");
}

const Inputs::Entry* Inputs::find_unslotted(std::string_view key) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
  return found == entries_.end() ? nullptr : &*found;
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
