#pragma once
// Reading the calculator's CSV as RFC 4180 does (no line breaks inside a field).
#include <string>
#include <vector>

namespace wingdiv_test {

// The fields of one record, quotes removed and doubled quotes undone.
inline std::vector<std::string> csv_fields(const std::string& record) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (quoted && c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The records of a text whose records end in CR LF.
inline std::vector<std::vector<std::string>> csv_records(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    records.push_back(csv_fields(text.substr(start, end - start)));
  }
  return records;
}

}  // namespace wingdiv_test
