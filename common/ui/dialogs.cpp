#include "common/ui/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "common/ui/dialog_folders.h"

namespace ui {
namespace {

QMessageBox::Icon to_qt(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

DialogWords& words() {
  static DialogWords current;
  return current;
}

bool ask_in_words(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.button(QMessageBox::Yes)->setText(words().yes);
  box.button(QMessageBox::No)->setText(words().no);
  return box.exec() == QMessageBox::Yes;
}

void label_in_words(QFileDialog& dialog, const QString& accept) {
  dialog.setLabelText(QFileDialog::LookIn, words().look_in);
  dialog.setLabelText(QFileDialog::FileName, words().file_name);
  dialog.setLabelText(QFileDialog::FileType, words().file_type);
  dialog.setLabelText(QFileDialog::Accept, accept);
  dialog.setLabelText(QFileDialog::Reject, words().cancel);
}

class QtDialogs final : public DialogProvider {
 public:
  void message(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) override {
    QMessageBox box(to_qt(icon), title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(words().ok);
    box.exec();
  }
  // Asks again when the user does not want to replace the file chosen.
  QString save_file_name(QWidget* parent, const SaveFileRequest& request) override {
    QFileDialog dialog(parent);
    configure_save_dialog(dialog, request);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      const QString path = dialog.selectedFiles().constFirst();
      if (!QFileInfo::exists(path)) return path;
      const QString question = words().replace_question.arg(QFileInfo(path).fileName());
      if (ask_in_words(&dialog, words().replace_title, question)) return path;
    }
    return {};
  }
  QString open_file_name(QWidget* parent, const OpenFileRequest& request) override {
    QFileDialog dialog(parent);
    configure_open_dialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

 private:
  static void configure_open_dialog(QFileDialog& dialog, const OpenFileRequest& request) {
    dialog.setWindowTitle(request.caption);
    if (const QString folder = remembered_folder(request.caption); !folder.isEmpty()) dialog.setDirectory(folder);
    dialog.setNameFilter(request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    label_in_words(dialog, words().open);
  }
};

std::unique_ptr<DialogProvider>& current() {
  static std::unique_ptr<DialogProvider> provider = std::make_unique<QtDialogs>();
  return provider;
}

}  // namespace

DialogProvider& dialogs() { return *current(); }

void set_dialog_words(DialogWords replacement) { words() = std::move(replacement); }
const DialogWords& dialog_words() { return words(); }

void configure_save_dialog(QFileDialog& dialog, const SaveFileRequest& request) {
  dialog.setWindowTitle(request.caption);
  // A suggested bare name is selected in the folder; a full path moves there.
  if (const QString folder = remembered_folder(request.caption); !folder.isEmpty()) dialog.setDirectory(folder);
  if (!request.suggested_path.isEmpty()) dialog.selectFile(request.suggested_path);
  dialog.setNameFilter(request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.default_suffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  label_in_words(dialog, words().save);
}

QString with_default_suffix(const QString& path, const QString& default_suffix) {
  if (path.isEmpty() || default_suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + default_suffix;
}

QString ask_save_path(QWidget* parent, const SaveFileRequest& request) {
  // The dialog already adds the suffix; a provider that does not still gets it.
  const QString path = with_default_suffix(dialogs().save_file_name(parent, request), request.default_suffix);
  remember_folder(request.caption, path);
  return path;
}

QString ask_open_path(QWidget* parent, const OpenFileRequest& request) {
  const QString path = dialogs().open_file_name(parent, request);
  remember_folder(request.caption, path);
  return path;
}

std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider) {
  if (!provider) provider = std::make_unique<QtDialogs>();
  std::swap(current(), provider);
  return provider;
}

void show_saved(QWidget* parent, const QString& title, const QString& text, const QString& path) {
  show_info(parent, title, text.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

}  // namespace ui
