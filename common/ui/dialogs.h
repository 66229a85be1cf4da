#pragma once
// The one seam through which both programs show message boxes and ask for
// files. The program uses Qt's dialogs; tests install a recorder.
#include <memory>

#include <QString>

class QWidget;

namespace ui {

enum class BoxIcon { Information, Warning, Critical, Question };

// What a save-file dialog asks for. The default suffix ("png", no dot) is
// added by the dialog itself to a name typed without one, so the question
// about overwriting an existing file is asked about the name that is written.
struct SaveFileRequest {
  QString caption;
  QString suggested_path;
  QString filter;
  QString default_suffix;
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual void message(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
  // Save-file dialog; an empty text means the user cancelled.
  virtual QString save_file_name(QWidget* parent, const SaveFileRequest& request) = 0;
};

// The provider in use (Qt's dialogs unless a test installed another).
DialogProvider& dialogs();

// Installs a provider and returns the previous one; nullptr restores Qt's dialogs.
std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider);

// The path to save to, with the default suffix where the user typed none;
// empty when the user cancelled.
QString ask_save_path(QWidget* parent, const SaveFileRequest& request);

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

}  // namespace ui
