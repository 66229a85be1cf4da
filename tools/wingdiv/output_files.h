#pragma once
// The files a run writes besides its standard output (case files, reports).
// They are written together, all or none, and only after the run succeeded,
// so a failed run leaves every earlier file as it was.
#include <optional>
#include <string>
#include <vector>

#include "common/case_file_format/case_file.h"

namespace wingdiv {

enum class MessageLanguage { English, Serbian };

struct OutputFile {
  std::string path;
  std::string bytes;
  std::string failure_start;  // "case file could not be written: ", then "'PATH': REASON"
  MessageLanguage language = MessageLanguage::English;
};

// --save-case FILE: the case as the windows save it.
OutputFile case_output_file(const std::string& path, const casefile::CaseFile& file);

// Writes every file through the checked writer, all or none. Returns the
// message naming the file that failed.
std::optional<std::string> write_output_files(const std::vector<OutputFile>& files);

}  // namespace wingdiv
