#pragma once
// The one seam through which both programs show message boxes and ask for
// files. The program uses Qt's dialogs; tests install a recorder.
#include <memory>

#include <QString>

class QWidget;

namespace ui {

enum class BoxIcon { Information, Warning, Critical, Question };

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual void message(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
  // Save-file dialog; an empty text means the user cancelled.
  virtual QString save_file_name(QWidget* parent, const QString& caption, const QString& suggested_path,
                                 const QString& filter) = 0;
};

// The provider in use (Qt's dialogs unless a test installed another).
DialogProvider& dialogs();

// Installs a provider and returns the previous one; nullptr restores Qt's dialogs.
std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider);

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
