#include "common/ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ui {
namespace {

QMessageBox::Icon to_qt(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Critical: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

class QtDialogs final : public DialogProvider {
 public:
  void message(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) override {
    QMessageBox box(to_qt(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
  }
  bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  }
  QString save_file_name(QWidget* parent, const SaveFileRequest& request) override {
    QFileDialog dialog(parent, request.caption, request.suggested_path, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.default_suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }
};

std::unique_ptr<DialogProvider>& current() {
  static std::unique_ptr<DialogProvider> provider = std::make_unique<QtDialogs>();
  return provider;
}

}  // namespace

DialogProvider& dialogs() { return *current(); }

QString with_default_suffix(const QString& path, const QString& default_suffix) {
  if (path.isEmpty() || default_suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + default_suffix;
}

QString ask_save_path(QWidget* parent, const SaveFileRequest& request) {
  // The dialog already adds the suffix; a provider that does not still gets it.
  return with_default_suffix(dialogs().save_file_name(parent, request), request.default_suffix);
}

std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider) {
  if (!provider) provider = std::make_unique<QtDialogs>();
  std::swap(current(), provider);
  return provider;
}

}  // namespace ui
