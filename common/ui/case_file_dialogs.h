#pragma once
// Saving and opening a window's inputs as a case file, alike in both
// programs: the dialogs of the seam, the checked writer, a size-limited read,
// the recent files and one error box naming the file and the reason.
#include <functional>
#include <string>
#include <string_view>

#include <QString>

#include "common/case_file_format/case_file.h"
#include "common/files/file_writer.h"

class QMenu;
class QWidget;

namespace ui {

// The program's words for its case-file commands.
struct CaseFileWords {
  QString save_caption;  // the save dialog's title
  QString open_caption;  // the open dialog's title
  QString filter;        // "... (*.json)"
  QString choose_file;   // the open menu's entry that opens the dialog
  QString error_title;
  QString save_failed;  // %1: the writer's description of the failure
  QString saved;        // %1: the file's path; empty: no box after a save
  QString open_failed;  // %1: the file, %2: the reason
  files::Language language = files::Language::English;
};

// The settings list of the recent case files.
inline const QString recent_cases_list = QStringLiteral("cases");

// Asks where to save, proposing "<model>.json", and writes the case through
// the checked writer; a failure is shown, and a success where the words say
// how (in a box titled with the save dialog's caption). True when written.
bool save_case_file(QWidget* parent, const casefile::CaseFile& file, const CaseFileWords& words);

// What a window does with a case of its program and model, read from `path`:
// checks every input first and throws (std::exception, the reason as its
// text) before it changes any field, then writes the fields.
using ApplyCase = std::function<void(const casefile::CaseFile& file, const QString& path)>;

struct CaseTarget {
  std::string program;
  std::string model;
  ApplyCase apply;
};

// Reads the file (at most a case's size), checks that it is a case of the
// target's program and model and applies it; any failure is one error box
// naming the file, with every field as it was. True when applied.
bool open_case_path(QWidget* parent, const QString& path, const CaseTarget& target, const CaseFileWords& words);

// The open command: the recent case files in a menu below `anchor`, or the
// open dialog at once when there are none; the file chosen is opened by
// open_case_path. Returns the menu, if one is shown.
QMenu* open_case_command(QWidget* anchor, const CaseTarget& target, const CaseFileWords& words);

}  // namespace ui
