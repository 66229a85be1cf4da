/*
 * Reads a case file from a path, or from standard input when the path is "-", and parses it with
 * the casefile reader. Every failure comes out as a ValueProblem naming the file. read_all caps
 * how much is read, and case_text picks the stream. case_file_at parses the text, and read_case
 * also checks the program and model and runs the program's reader of inputs.
 */
#include "tools/wingdiv/case_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "tools/wingdiv/single_quoted.h"

namespace wingdiv {
namespace {

// A bigger source (a device that never ends) is no case.
constexpr auto largest_case = static_cast<std::size_t>(casefile::largest_case_bytes);

// Reads in 64 KiB chunks and checks the size after each one, so a source that never ends is
// stopped at most one chunk past the limit.
std::string read_all(std::FILE* stream, const std::string& name) {
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    text.append(buffer, got);
    if (text.size() > largest_case) throw ValueProblem("case file " + name + ": larger than 1 MiB, not a case");
  }
  // fread returns 0 both at the end and on an error, and ferror tells the two apart, so a failed
  // read is not mistaken for a short case.
  if (std::ferror(stream)) throw ValueProblem("case file " + name + " cannot be read: " + std::strerror(errno));
  return text;
}

std::string case_text(const std::string& path, const std::string& name) {
  if (path == "-") return read_all(stdin, name);
  // The unique_ptr closes the file on every path, including when read_all throws.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw ValueProblem("case file " + name + " cannot be read: " + std::strerror(errno));
  return read_all(file.get(), name);
}

}  // namespace

casefile::CaseFile case_file_at(const std::string& path) {
  const std::string name = path == "-" ? "standard input" : path;
  try {
    // case_text gets the quoted name, so its own messages already quote the file; only the
    // parser's CaseFileError is wrapped here.
    return casefile::read_case_file(case_text(path, single_quoted(name)));
  } catch (const casefile::CaseFileError& error) {
    throw ValueProblem("case file " + single_quoted(name) + ": " + error.what());
  }
}

CaseSource read_case(const std::string& path, std::string_view program, std::string_view model,
                     const CaseInputs& inputs_of) {
  const std::string name = path == "-" ? "standard input" : path;
  // This sits outside the try because case_file_at already throws ValueProblem with the file's
  // name. The try covers only the program and model check and the program's reader.
  const casefile::CaseFile file = case_file_at(path);
  try {
    casefile::require_case_of(file, program, model);
    // The CaseSource keeps the name unquoted, with "-" shown as standard input.
    return {inputs_of(file), name};
  } catch (const casefile::CaseFileError& error) {
    throw ValueProblem("case file " + single_quoted(name) + ": " + error.what());
  }
}

}  // namespace wingdiv
