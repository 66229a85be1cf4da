#include "quellis/gui/resource_path.h"

#include <QCoreApplication>
#include <QDir>

namespace quellis {

QString resource_path(const QString& file_name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(file_name);
}

}  // namespace quellis
