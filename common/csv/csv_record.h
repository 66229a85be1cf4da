#pragma once
// Records of comma-separated tables (RFC 4180).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// A field as written: enclosed in double quotes (inner quotes doubled) when it
// holds a comma, a double quote or a line break.
std::string csv_field(std::string_view text);

// The fields joined by commas, ended by CR LF.
std::string csv_record(const std::vector<std::string>& fields);

// The fields of a record that stands on one line (without its line end), as
// csv_record writes them: a field in double quotes may hold commas and
// doubled quotes. None when a quote is left open or a quoted field goes on
// after its closing quote.
std::optional<std::vector<std::string>> read_csv_record(std::string_view line);

}  // namespace csv
