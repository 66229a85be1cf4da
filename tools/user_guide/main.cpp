// Fills the generated parts of Markdown documents (the user's guide): the
// aircraft classes, the input tables and the calculator's examples, all from
// the programs' own tables and output, and checks that every file a document
// links to or shows exists.
//   user_guide [--check] FILE...
// Without --check each FILE is rewritten where its generated parts changed.
// With --check nothing is written. Exit status 0, or 1 naming each FILE whose
// generated parts are out of date or whose links point to missing files.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include "common/files/file_reader.h"
#include "common/files/file_writer.h"
#include "tools/user_guide/generated_blocks.h"
#include "tools/user_guide/guide_content.h"
#include "tools/user_guide/relative_links.h"

namespace {

constexpr qint64 largest_document = 4 * 1024 * 1024;

bool complain(const QString& path, const std::string& problem) {
  std::cerr << "user_guide: " << path.toStdString() << ": " << problem << "\n";
  return false;
}

bool links_exist(const QString& path, const std::string& text) {
  bool ok = true;
  for (const std::string& target : guide::missing_link_targets(text, QFileInfo(path).absolutePath())) {
    ok = complain(path, "links to the missing file " + target);
  }
  return ok;
}

bool update(const QString& path, bool check_only) {
  const auto read = files::read_small_file(path, largest_document);
  if (const auto* failure = std::get_if<files::ReadFailure>(&read))
    return complain(path, failure->reason.toStdString());
  const std::string text = std::get<QByteArray>(read).toStdString();
  std::string current;
  try {
    current = guide::regenerated(text);
  } catch (const guide::GuideError& error) {
    return complain(path, error.what());
  }
  if (current != text) {
    if (check_only) return complain(path, "generated parts are out of date; run scripts/screenshots.sh");
    if (const auto failed = files::write_file(path, QByteArray::fromStdString(current))) {
      return complain(path, failed->reason.toStdString());
    }
  }
  return links_exist(path, current);
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  const bool check_only = args.removeAll(QStringLiteral("--check")) > 0;
  if (args.isEmpty()) {
    std::cerr << "usage: user_guide [--check] FILE...\n";
    return 2;
  }
  bool ok = true;
  for (const QString& path : args) ok = update(path, check_only) && ok;
  return ok ? 0 : 1;
}
