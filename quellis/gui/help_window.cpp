#include "quellis/gui/help_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/read_only_text.h"
#include "quellis/gui/help_text.h"

namespace quellis {

HelpWindow::HelpWindow(QWidget* owner) : OwnedWindow(owner) {
  setWindowTitle(QStringLiteral("Help – Quellis"));
  resize(760, 620);

  text_ = new QPlainTextEdit(this);
  text_->setFont(QFont(QStringLiteral("Consolas"), 11));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setPlainText(help_text());
  text_->setReadOnly(true);
  ui::select_without_drag(text_);

  auto* close_button = new QPushButton(tr("Close"), this);
  close_button->setAutoDefault(true);  // Return presses it
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 6);
  layout->setSpacing(6);
  layout->addWidget(text_, 1);
  layout->addWidget(close_button, 0, Qt::AlignHCenter);
}

QString HelpWindow::text() const { return text_->toPlainText(); }

}  // namespace quellis
