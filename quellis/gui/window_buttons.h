#pragma once
// The row of buttons at the foot of a Quellis window, in the platform's order:
// the window's commands, and "Close" where the platform puts the button that
// dismisses a dialog. Return presses the focused button.
#include <functional>
#include <vector>

#include <QString>

class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace quellis {

struct WindowCommand {
  QString text;
  std::function<void()> run;
};

// The box holds one button per command, in the order given, then "Close",
// which closes `window`. Centred, or else aligned as the platform aligns.
QDialogButtonBox* window_buttons(QWidget* window, const std::vector<WindowCommand>& commands, bool centred = true);

// The button of the box with this text; null when there is none.
QPushButton* box_button(const QDialogButtonBox* box, const QString& text);

}  // namespace quellis
