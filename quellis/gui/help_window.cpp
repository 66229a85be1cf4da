#include "quellis/gui/help_window.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/ui/read_only_text.h"
#include "common/ui/shown_text.h"
#include "quellis/gui/help_text.h"
#include "quellis/gui/window_buttons.h"

namespace quellis {

HelpWindow::HelpWindow(QWidget* owner) : OwnedWindow(owner) {
  remember_geometry_as(QStringLiteral("help"));
  setWindowTitle(ui::shown("Help – Quellis"));
  resize(760, 620);

  text_ = new QPlainTextEdit(this);
  text_->setFont(QFont(QStringLiteral("Consolas"), 11));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setPlainText(help_text());
  text_->setReadOnly(true);
  ui::select_without_drag(text_);

  QDialogButtonBox* buttons = window_buttons(this, {});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 6);
  layout->setSpacing(6);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);
}

QString HelpWindow::text() const { return text_->toPlainText(); }

}  // namespace quellis
