#include "orvanta/reports/documents/report_file.h"

#include <QSaveFile>

namespace orvanta {

std::optional<QString> save_report_file(const QString& path, const std::function<void(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  write(file);
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> save_text_report(const QString& path, std::string_view content) {
  return save_report_file(path, [content](QIODevice& device) {
    device.write(content.data(), static_cast<qint64>(content.size()));
  });
}

}  // namespace orvanta
