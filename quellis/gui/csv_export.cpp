#include "quellis/gui/csv_export.h"

#include <QObject>

#include "common/files/file_writer.h"
#include "common/ui/dialogs.h"
#include "common/ui/shown_text.h"

namespace quellis {

void export_csv_file(QWidget* parent, const QString& suggested_name, const std::string& bytes) {
  const QString path = ui::ask_save_path(
      parent, {ui::shown("Export CSV"), suggested_name, ui::shown("CSV (*.csv);;All files (*.*)"), "csv"});
  if (path.isEmpty()) return;
  if (const auto failed = files::write_file(path, QByteArray::fromStdString(bytes))) {
    ui::show_error(parent, ui::shown("Export error"), files::describe(*failed, ui::dialog_words().file_language));
    return;
  }
  ui::show_saved(parent, ui::shown("Export"), ui::shown("Saved to:\n%1"), path);
}

}  // namespace quellis
