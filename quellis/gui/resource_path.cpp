#include "quellis/gui/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quellis {

QString resource_path(const QString& file_name) {
  return resource_path_in(QCoreApplication::applicationDirPath(), file_name);
}

QString resource_path_in(const QString& program_dir, const QString& file_name) {
  const QString beside = QDir(program_dir).filePath(file_name);
  if (QFileInfo(beside).isFile()) return beside;
  // Relative to the executable, so an installed tree works wherever it is unpacked.
  const QString installed =
      QDir::cleanPath(QDir(program_dir).filePath(QStringLiteral(QUELLIS_DATA_DIR_FROM_BIN "/") + file_name));
  if (QFileInfo(installed).isFile()) return installed;
  return beside;
}

}  // namespace quellis
