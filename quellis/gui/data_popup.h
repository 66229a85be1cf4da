#pragma once
// The plotted numbers of one twist plot as a fixed-width table, with CSV export.
#include <vector>

#include <QString>
#include <QWidget>

#include "quellis/gui/owned_window.h"

class QPlainTextEdit;

namespace quellis {

class DataPopup : public OwnedWindow {
  Q_OBJECT

 public:
  DataPopup(QWidget* owner, std::vector<double> x, std::vector<double> y, double speed,
            QString x_label = QStringLiteral("y [m]"), QString y_label = QStringLiteral("theta [deg]"));

  QString table_text() const;

  // Asks for a file and writes the CSV; a failure leaves no partly written file.
  void export_csv();

 private:
  std::vector<double> x_;
  std::vector<double> y_;
  double speed_;
  QString x_label_;
  QString y_label_;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace quellis
