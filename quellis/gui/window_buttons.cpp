#include "quellis/gui/window_buttons.h"
#include "common/ui/shown_text.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace quellis {

QDialogButtonBox* window_buttons(QWidget* window, const std::vector<WindowCommand>& commands, bool centred) {
  auto* box = new QDialogButtonBox(window);
  box->setCenterButtons(centred);
  for (const WindowCommand& command : commands) {
    QPushButton* button = box->addButton(command.text, QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, window, [run = command.run] { run(); });
  }
  QPushButton* close = box->addButton(ui::shown("Close"), QDialogButtonBox::RejectRole);
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  for (QAbstractButton* button : box->buttons()) static_cast<QPushButton*>(button)->setAutoDefault(true);
  return box;
}

QPushButton* box_button(const QDialogButtonBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == text) return static_cast<QPushButton*>(button);
  }
  return nullptr;
}

}  // namespace quellis
