#include "quellis/gui/data_popup.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/numtext/numtext.h"
#include "common/ui/read_only_text.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/csv_export.h"
#include "quellis/gui/data_table_text.h"
#include "quellis/gui/twist_csv.h"
#include "quellis/gui/window_buttons.h"

namespace quellis {
namespace {

QString table_title(const PlottedData& data) {
  if (data.speed) {
    return ui::shown("Data table – V = %1 m/s").arg(QString::fromStdString(numtext::fixed(*data.speed, 2)));
  }
  return ui::shown("Data table – %1").arg(data.title);
}

}  // namespace

DataPopup::DataPopup(QWidget* owner, std::vector<double> x, std::vector<double> y, double speed, QString x_label,
                     QString y_label)
    : DataPopup(owner, PlottedData{std::move(x), std::move(y), std::move(x_label), std::move(y_label), speed, {}, {}}) {
}

DataPopup::DataPopup(QWidget* owner, PlottedData data) : OwnedWindow(owner), data_(std::move(data)) {
  setWindowTitle(table_title(data_));
  resize(530, 460);

  text_ = new QPlainTextEdit(this);
  text_->setFont(QFont(QStringLiteral("Consolas"), 10));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setPlainText(QString::fromStdString(
      data_table_text(data_.x, data_.y, data_.x_label.toStdString(), data_.y_label.toStdString())));
  text_->setReadOnly(true);
  ui::select_without_drag(text_);

  buttons_ = window_buttons(this, {{ui::shown("Export CSV"), [this] { export_csv(); }}});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 6);
  layout->setSpacing(6);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons_);
}

QString DataPopup::table_text() const { return text_->toPlainText(); }

void DataPopup::export_csv() {
  const std::string x_label = data_.x_label.toStdString();
  const std::string y_label = data_.y_label.toStdString();
  if (data_.speed) {
    export_csv_file(this, QString::fromStdString(csv_file_name(*data_.speed)),
                    twist_csv_text(*data_.speed, data_.x, data_.y, x_label, y_label));
  } else {
    export_csv_file(this, QString::fromStdString(csv_file_name(data_.file_stem.toStdString())),
                    plot_csv_text(data_.x, data_.y, x_label, y_label));
  }
}

}  // namespace quellis
