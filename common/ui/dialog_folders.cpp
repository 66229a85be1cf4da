#include "common/ui/dialog_folders.h"

#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

// A slash would open a settings group of its own.
QString folder_key_of(const QString& caption) {
  QString name = caption;
  name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  return QStringLiteral("file_dialogs/") + name;
}

}  // namespace

QString remembered_folder(const QString& caption) {
  const QString folder = QSettings().value(folder_key_of(caption)).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void remember_folder(const QString& caption, const QString& chosen_path) {
  if (chosen_path.isEmpty()) return;
  QSettings().setValue(folder_key_of(caption), QFileInfo(chosen_path).absolutePath());
}

}  // namespace ui
