#pragma once
// The plotted numbers of one plot as a fixed-width table, with CSV export.
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "quellis/gui/owned_window.h"

class QDialogButtonBox;
class QPlainTextEdit;

namespace quellis {

struct PlottedData {
  std::vector<double> x;
  std::vector<double> y;
  QString x_label = QStringLiteral("y [m]");
  QString y_label = QStringLiteral("theta [deg]");
  // A twist distribution's speed: it names the table and the file and heads the CSV.
  std::optional<double> speed;
  // Without a speed: the plot's title names the table, the stem the file.
  QString title;
  QString file_stem;
};

class DataPopup : public OwnedWindow {
  Q_OBJECT

 public:
  DataPopup(QWidget* owner, PlottedData data);
  // A twist distribution at `speed`.
  DataPopup(QWidget* owner, std::vector<double> x, std::vector<double> y, double speed,
            QString x_label = QStringLiteral("y [m]"), QString y_label = QStringLiteral("theta [deg]"));

  QString table_text() const;
  QDialogButtonBox* buttons() const { return buttons_; }

  // Asks for a file and writes the CSV; a failure leaves no partly written file.
  void export_csv();

 private:
  PlottedData data_;
  QPlainTextEdit* text_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace quellis
