#include "orvanta/model/inputs.h"

#include <stdexcept>

namespace orvanta {
namespace {

[[noreturn]] void throw_missing(std::string_view key, const char* kind) {
  throw std::out_of_range("inputs record has no " + std::string(kind) + " '" + std::string(key) + "'");
}

}  // namespace

const Inputs::Entry* Inputs::find(std::string_view key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry;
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
  }
}

void Inputs::set(std::string_view key, std::string text) {
  if (Entry* entry = find(key)) {
    entry->second = std::move(text);
  } else {
    entries_.emplace_back(std::string(key), std::move(text));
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
