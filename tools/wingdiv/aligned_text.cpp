#include "tools/wingdiv/aligned_text.h"

#include <algorithm>

namespace wingdiv {
namespace {

// Code points, so that Serbian letters in a message take one column each.
std::size_t width(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

AlignedText::AlignedText(std::vector<std::string> header) : widths_(header.size(), 0) {
  held_.push_back(std::move(header));
}

std::string AlignedText::add(std::vector<std::string> record) {
  if (widths_fixed_) return line(record);
  held_.push_back(std::move(record));
  return held_.size() > measured_records ? lines_held() : std::string();
}

std::string AlignedText::finish() { return widths_fixed_ ? std::string() : lines_held(); }

std::string AlignedText::lines_held() {
  // The last column is not padded: it is the message, or nothing.
  for (const auto& fields : held_) {
    for (std::size_t c = 0; c + 1 < fields.size(); ++c) widths_[c] = std::max(widths_[c], width(fields[c]));
  }
  widths_fixed_ = true;
  std::string text;
  for (const auto& fields : held_) text += line(fields);
  held_.clear();
  return text;
}

std::string AlignedText::line(const std::vector<std::string>& fields) const {
  std::string out;
  for (std::size_t c = 0; c + 1 < fields.size(); ++c) {
    const std::size_t own = width(fields[c]);
    out += fields[c] + std::string(std::max(widths_[c], own) - own + 2, ' ');
  }
  if (!fields.empty()) out += fields.back();
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out + "\n";
}

}  // namespace wingdiv
