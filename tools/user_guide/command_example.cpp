#include "tools/user_guide/command_example.h"

#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "tools/user_guide/generated_blocks.h"
#include "tools/user_guide/shell_words.h"
#include "tools/wingdiv/run_arguments.h"

namespace guide {
namespace {

wingdiv::CapturedRun run(const std::string& arguments, std::vector<std::string> words) {
  wingdiv::CapturedRun result = wingdiv::run_captured(words);
  if (result.exit_code != 0) {
    throw GuideError("wingdiv " + arguments + " exits with " + std::to_string(result.exit_code) + ": " + result.err);
  }
  return result;
}

// CSV records end in CR LF; the document's lines end in LF alone.
std::string without_carriage_returns(std::string text) {
  std::erase(text, '\r');
  return text;
}

std::string fenced(const std::string& language, const std::string& output) {
  const std::string text = without_carriage_returns(output);
  return "```" + language + "\n" + text + (text.ends_with('\n') ? "" : "\n") + "```\n";
}

}  // namespace

std::string command_example(const std::string& arguments) {
  return fenced("console", "$ wingdiv " + arguments + "\n" + run(arguments, shell_words(arguments)).out);
}

std::string command_example_with_file(const std::string& name, const std::string& content,
                                      const std::string& arguments) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QString::fromStdString(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size())) {
    throw GuideError("the example file " + name + " cannot be written");
  }
  file.close();
  std::vector<std::string> words = shell_words(arguments);
  for (std::string& word : words) {
    if (word == name) word = path.toStdString();
  }
  return fenced("console",
                "$ cat " + name + "\n" + content + "$ wingdiv " + arguments + "\n" + run(arguments, words).out);
}

std::string case_file_example(const std::string& arguments) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("case.json"));
  std::vector<std::string> words = shell_words(arguments);
  words.insert(words.end(), {"--save-case", path.toStdString()});
  run(arguments, words);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw GuideError("wingdiv " + arguments + " wrote no case file");
  return fenced("json", file.readAll().toStdString());
}

}  // namespace guide
