#include "common/ui/case_file_dialogs.h"

#include <exception>
#include <variant>

#include <QDir>

#include "common/files/file_reader.h"
#include "common/ui/dialogs.h"
#include "common/ui/recent_files.h"
#include "common/ui/recent_files_menu.h"

namespace ui {
namespace {

// The case's text, its program and model checked; throws with the reason.
casefile::CaseFile checked_case(const QString& path, const CaseTarget& target, files::Language language) {
  const auto read = files::read_small_file(path, casefile::largest_case_bytes);
  if (const auto* failure = std::get_if<files::ReadFailure>(&read)) {
    throw casefile::CaseFileError(files::reason_in(*failure, language).toStdString());
  }
  const QByteArray& bytes = std::get<QByteArray>(read);
  casefile::CaseFile file = casefile::read_case_file(std::string_view(bytes.constData(), bytes.size()));
  casefile::require_case_of(file, target.program, target.model);
  return file;
}

void open_chosen(QWidget* parent, const CaseTarget& target, const CaseFileWords& words) {
  const QString path = ask_open_path(parent, {words.open_caption, words.filter});
  if (!path.isEmpty()) open_case_path(parent, path, target, words);
}

}  // namespace

bool save_case_file(QWidget* parent, const casefile::CaseFile& file, const CaseFileWords& words) {
  const QString suggested = QString::fromStdString(file.model) + QStringLiteral(".json");
  const QString path = ask_save_path(parent, {words.save_caption, suggested, words.filter, QStringLiteral("json")});
  if (path.isEmpty()) return false;
  const QByteArray text = QByteArray::fromStdString(casefile::case_file_text(file));
  if (const auto failure = files::write_file(path, text)) {
    show_error(parent, words.error_title, words.save_failed.arg(files::describe(*failure, words.language)));
    return false;
  }
  add_recent_file(recent_cases_list, path);
  if (!words.saved.isEmpty()) show_saved(parent, words.save_caption, words.saved, path);
  return true;
}

bool open_case_path(QWidget* parent, const QString& path, const CaseTarget& target, const CaseFileWords& words) {
  const auto refuse = [&](const std::string& reason) {
    show_error(parent, words.error_title,
               words.open_failed.arg(QDir::toNativeSeparators(path), QString::fromStdString(reason)));
    return false;
  };
  try {
    target.apply(checked_case(path, target, words.language), path);
  } catch (const casefile::CaseFileError& error) {
    return refuse(words.language == files::Language::Serbian ? error.serbian() : error.what());
  } catch (const std::exception& error) {
    return refuse(error.what());
  }
  add_recent_file(recent_cases_list, path);
  return true;
}

QMenu* open_case_command(QWidget* anchor, const CaseTarget& target, const CaseFileWords& words) {
  RecentFilesMenu menu;
  menu.choose_text = words.choose_file;
  menu.recent = recent_files(recent_cases_list);
  menu.choose = [anchor, target, words] { open_chosen(anchor, target, words); };
  menu.open = [anchor, target, words](const QString& path) { open_case_path(anchor, path, target, words); };
  return offer_recent_files(anchor, menu);
}

}  // namespace ui
