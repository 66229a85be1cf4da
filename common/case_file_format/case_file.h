#pragma once
// A case file: the inputs of one calculation as the user typed them, shared by
// the windows of both programs and the calculator.
//
//   {"format": "wingdiv-case", "version": 1, "program": "orvanta",
//    "model": "torsion_box", "inputs": {"b": "10", "aircraft_class": "...", ...}}
//
// Every input is the text of its field, in the unit of the window's field,
// so a case opens into the window exactly as it was typed.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace casefile {

inline constexpr std::string_view format_name = "wingdiv-case";
inline constexpr int current_version = 1;
// A case is a page of text; anything larger is refused unread.
inline constexpr long long largest_case_bytes = 1 << 20;

struct CaseFile {
  std::string program;                                      // "orvanta" or "quellis"
  std::string model;                                        // torsion_box, solid_rect, full_naca, naca_box or galerkin
  std::vector<std::pair<std::string, std::string>> inputs;  // key, field text; in field order
};

// What is wrong with a case text: the caller names the file. The reasons of
// this format come in English (what()) and Serbian words, for the program's
// language; a reason given in one wording is the same in both.
class CaseFileError : public std::runtime_error {
 public:
  explicit CaseFileError(const std::string& reason) : std::runtime_error(reason), serbian_(reason) {}
  CaseFileError(const std::string& english, std::string serbian)
      : std::runtime_error(english), serbian_(std::move(serbian)) {}

  const std::string& serbian() const { return serbian_; }

 private:
  std::string serbian_;
};

// The case as JSON text (two-space indent, inputs in their order, newline at the end).
std::string case_file_text(const CaseFile& file);

// Reads a case text. Throws CaseFileError for anything that is not a case of
// this format: malformed JSON, another format, a newer version, a missing or
// non-text program, model or input.
CaseFile read_case_file(std::string_view text);

// Throws CaseFileError unless the case is of this program and model:
// "a case of quellis (galerkin), not of orvanta (torsion_box)".
void require_case_of(const CaseFile& file, std::string_view program, std::string_view model);

}  // namespace casefile
