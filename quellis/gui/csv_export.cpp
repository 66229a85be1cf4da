#include "quellis/gui/csv_export.h"

#include <QObject>

#include "common/files/file_writer.h"
#include "common/ui/dialogs.h"

namespace quellis {

void export_csv_file(QWidget* parent, const QString& suggested_name, const std::string& bytes) {
  const QString path = ui::ask_save_path(
      parent, {QObject::tr("Export CSV"), suggested_name, QStringLiteral("CSV (*.csv);;All files (*.*)"), "csv"});
  if (path.isEmpty()) return;
  if (const auto failed = files::write_file(path, QByteArray::fromStdString(bytes))) {
    ui::show_error(parent, QObject::tr("Export error"), failed->text());
    return;
  }
  ui::show_saved(parent, QObject::tr("Export"), QObject::tr("Saved to:\n%1"), path);
}

}  // namespace quellis
