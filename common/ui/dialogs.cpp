#include "common/ui/dialogs.h"

#include <QFileDialog>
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
  QString save_file_name(QWidget* parent, const QString& caption, const QString& suggested_path,
                         const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, caption, suggested_path, filter);
  }
};

std::unique_ptr<DialogProvider>& current() {
  static std::unique_ptr<DialogProvider> provider = std::make_unique<QtDialogs>();
  return provider;
}

}  // namespace

DialogProvider& dialogs() { return *current(); }

std::unique_ptr<DialogProvider> install_dialogs(std::unique_ptr<DialogProvider> provider) {
  if (!provider) provider = std::make_unique<QtDialogs>();
  std::swap(current(), provider);
  return provider;
}

}  // namespace ui
