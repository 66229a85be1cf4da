#include "orvanta/model/inputs.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {
namespace {

[[noreturn]] void throw_missing(std::string_view key, const char* kind) {
  throw std::out_of_range("inputs record has no " + std::string(kind) + " '" + std::string(key) + "'");
}

constexpr std::size_t tagged_characters = 7;

std::uint64_t key_tag(std::string_view key) {
  std::uint64_t tag = std::min<std::uint64_t>(key.size(), 255);
  for (std::size_t i = 0; i < tagged_characters; ++i) {
    tag = tag << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  }
  return tag;
}

}  // namespace

const Inputs::Entry* Inputs::find(std::string_view key) const {
  const std::uint64_t tag = key_tag(key);
  const bool tag_decides = key.size() <= tagged_characters;
  for (std::size_t i = 0; i < key_tags_.size(); ++i) {
    if (key_tags_[i] == tag && (tag_decides || entries_[i].first == key)) return &entries_[i];
  }
  return nullptr;
}

Inputs::Entry* Inputs::find(std::string_view key) {
  return const_cast<Entry*>(static_cast<const Inputs*>(this)->find(key));
}

void Inputs::set(std::string_view key, double value) {
  if (Entry* entry = find(key)) {
    entry->second = value;
  } else {
    entries_.emplace_back(std::string(key), value);
    key_tags_.push_back(key_tag(key));
  }
}

void Inputs::set(std::string_view key, std::string text) {
  if (Entry* entry = find(key)) {
    entry->second = std::move(text);
  } else {
    entries_.emplace_back(std::string(key), std::move(text));
    key_tags_.push_back(key_tag(key));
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
