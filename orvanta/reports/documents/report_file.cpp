#include "orvanta/reports/documents/report_file.h"

#include "common/files/file_writer.h"

namespace orvanta {

std::optional<QString> save_report(const QString& path, const QByteArray& bytes) {
  if (const auto failed = files::write_file(path, bytes)) return files::describe(*failed, files::Language::Serbian);
  return std::nullopt;
}

}  // namespace orvanta
