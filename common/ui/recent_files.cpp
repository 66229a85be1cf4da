#include "common/ui/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

QString recent_list_key_of(const QString& list) { return QStringLiteral("recent/") + list; }

}  // namespace

QStringList recent_files(const QString& list) {
  QStringList existing;
  for (const QString& path : QSettings().value(recent_list_key_of(list)).toStringList()) {
    if (QFileInfo(path).isFile()) existing.push_back(path);
  }
  return existing.mid(0, recent_file_count);
}

void add_recent_file(const QString& list, const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = QSettings().value(recent_list_key_of(list)).toStringList();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  QSettings().setValue(recent_list_key_of(list), paths.mid(0, recent_file_count));
}

}  // namespace ui
