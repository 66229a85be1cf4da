#pragma once
// Writes the files users get (TXT and PDF reports, PNG images, CSV tables).
// A regular file is written beside the target and replaces it only when every
// byte has been written and flushed, so a full disk or a failing write leaves
// the earlier file as it was and no partial or temporary file behind. A target
// that exists and is not a regular file (a terminal, /dev/null, a pipe) is
// written into, never replaced; a folder is refused.
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace files {

struct FileBytes {
  QString path;
  QByteArray bytes;
};

// What went wrong, for a message in the program's language.
enum class Problem { Folder, Open, Write, Replace };

struct WriteFailure {
  QString path;
  QString reason;  // the system's words
  Problem problem = Problem::Write;
  // "'PATH': REASON", for a message that says what could not be done.
  QString text() const;
};

enum class Language { English, Serbian };

// "'PATH': REASON" in the language: the system's words in English, the
// program's own in Serbian (the system has no Serbian words).
QString describe(const WriteFailure& failure, Language language);

// Writes one file.
std::optional<WriteFailure> write_file(const QString& path, const QByteArray& bytes);

// Writes several files, all or none: every regular file is written and
// flushed beside its target first; only then are the devices written and the
// targets replaced. When anything fails before that point no target changes.
std::optional<WriteFailure> write_files(const std::vector<FileBytes>& files);

}  // namespace files
