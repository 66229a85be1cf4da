/*
 * Builds the --save-case output file and writes a run's output files. When
 * WINGDIV_WITH_FILE_WRITER is defined, every file goes to the shared writer in one call.
 * Otherwise, any file makes the call fail with a message naming the first file.
 */
#include "tools/wingdiv/output_files.h"

namespace wingdiv {

OutputFile case_output_file(const std::string& path, const casefile::CaseFile& file) {
  return {path, casefile::case_file_text(file), "case file could not be written: ", MessageLanguage::English};
}

}  // namespace wingdiv

#ifdef WINGDIV_WITH_FILE_WRITER

#include "common/files/file_writer.h"

namespace wingdiv {

std::optional<std::string> write_output_files(const std::vector<OutputFile>& files) {
  std::vector<files::FileBytes> bytes;
  for (const OutputFile& file : files) {
    bytes.push_back({QString::fromStdString(file.path), QByteArray::fromStdString(file.bytes)});
  }
  const auto failed = files::write_files(bytes);
  if (!failed) return std::nullopt;
  for (const OutputFile& file : files) {
    // The failed path is matched back to its OutputFile to use that file's message start and
    // language. If no path matches, an English description without a prefix is returned.
    if (QString::fromStdString(file.path) != failed->path) continue;
    const auto language =
        file.language == MessageLanguage::Serbian ? files::Language::Serbian : files::Language::English;
    return file.failure_start + files::describe(*failed, language).toStdString();
  }
  return files::describe(*failed, files::Language::English).toStdString();
}

}  // namespace wingdiv

#else

#include "tools/wingdiv/single_quoted.h"

namespace wingdiv {

std::optional<std::string> write_output_files(const std::vector<OutputFile>& files) {
  // An empty list succeeds; otherwise only the first file is named.
  if (files.empty()) return std::nullopt;
  return single_quoted(files.front().path) + " not written: this build of wingdiv writes no files";
}

}  // namespace wingdiv

#endif
