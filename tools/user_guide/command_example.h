#pragma once
// An example of the calculator with its output, as the guide shows it: the
// command line and what `wingdiv` writes to standard output, run in-process.
#include <string>

namespace guide {

// "```console\n$ wingdiv ARGS\nOUTPUT```\n" for `wingdiv ARGS`. Throws
// GuideError with the program's message when it does not exit with 0.
std::string command_example(const std::string& arguments);

// "```console\n$ cat NAME\nCONTENT$ wingdiv ARGS\nOUTPUT```\n": `wingdiv ARGS`
// run where a file NAME, which ARGS names, holds `content`.
std::string command_example_with_file(const std::string& name, const std::string& content,
                                      const std::string& arguments);

// The case file that `wingdiv ARGS --save-case FILE` writes, as a JSON block.
std::string case_file_example(const std::string& arguments);

}  // namespace guide
