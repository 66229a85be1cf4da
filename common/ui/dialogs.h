#pragma once
// The one seam through which both programs show message boxes and ask for
// files. The program uses Qt's dialogs; tests install a recorder.
#include <memory>

#include <QString>

#include "common/files/file_writer.h"

class QFileDialog;
class QWidget;

namespace ui {

enum class BoxIcon { Information, Warning, Critical };

// What a save-file dialog asks for. The default suffix ("png", no dot) is
// added by the dialog itself to a name typed without one, so the question
// about overwriting an existing file is asked about the name that is written.
struct SaveFileRequest {
  QString caption;
  QString suggested_path;
  QString filter;
  QString default_suffix;
};

// What an open-file dialog asks for.
struct OpenFileRequest {
  QString caption;
  QString filter;
};

// The words of the standard dialogs. Qt's own are English and the system
// ships no other; a program in another language sets its own at start.
struct DialogWords {
  QString look_in = QStringLiteral("Look in:");
  QString file_name = QStringLiteral("File name:");
  QString file_type = QStringLiteral("Files of type:");
  QString save = QStringLiteral("&Save");
  QString open = QStringLiteral("&Open");
  QString cancel = QStringLiteral("Cancel");
  QString ok = QStringLiteral("OK");
  QString yes = QStringLiteral("&Yes");
  QString no = QStringLiteral("&No");
  QString replace_title = QStringLiteral("Save");
  QString replace_question = QStringLiteral("%1 already exists.\nDo you want to replace it?");  // %1: file name
  // The plot toolbar's save command, the box that confirms it (%1: the
  // file's path) and a failed write.
  QString save_figure = QStringLiteral("Save the figure");
  QString png_filter = QStringLiteral("PNG image (*.png)");
  QString figure_saved_title = QStringLiteral("Export");
  QString figure_saved = QStringLiteral("Saved to:\n%1");
  QString save_failed = QStringLiteral("Error saving file");
  files::Language file_language = files::Language::English;
};

void set_dialog_words(DialogWords words);
const DialogWords& dialog_words();

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual void message(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) = 0;
  // Save-file dialog; an empty text means the user cancelled.
  virtual QString save_file_name(QWidget* parent, const SaveFileRequest& request) = 0;
  // Open-file dialog for one existing file; an empty text means the user cancelled.
  virtual QString open_file_name(QWidget* parent, const OpenFileRequest& request) = 0;
};

// The provider in use (Qt's dialogs unless a test installed another).
DialogProvider& dialogs();

// Installs a provider and returns the previous one; nullptr restores Qt's dialogs.
std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider);

// The path to save to, with the default suffix where the user typed none;
// empty when the user cancelled. Each dialog (by its caption) starts in the
// folder it was last answered in.
QString ask_save_path(QWidget* parent, const SaveFileRequest& request);

// The file to open; empty when the user cancelled. Starts in the folder the
// dialog was last answered in.
QString ask_open_path(QWidget* parent, const OpenFileRequest& request);

// A save-file dialog as the program shows it: its request, its words, and no
// question of Qt's own about replacing a file (the program asks in its words).
void configure_save_dialog(QFileDialog& dialog, const SaveFileRequest& request);

// A name without a suffix gets `default_suffix`; other names are kept.
QString with_default_suffix(const QString& path, const QString& default_suffix);

inline void show_error(QWidget* parent, const QString& title, const QString& text) {
  dialogs().message(parent, BoxIcon::Critical, title, text);
}
inline void show_warning(QWidget* parent, const QString& title, const QString& text) {
  dialogs().message(parent, BoxIcon::Warning, title, text);
}
inline void show_info(QWidget* parent, const QString& title, const QString& text) {
  dialogs().message(parent, BoxIcon::Information, title, text);
}

// The box that says a file was written: `text` with %1 the file's full path,
// in the system's notation.
void show_saved(QWidget* parent, const QString& title, const QString& text, const QString& path);

}  // namespace ui
