#pragma once
// Read-only text boxes (reports, help, material properties) select text but
// never drag it: a press on selected text starts a new selection instead of
// a drag, so no drag loop runs under the window. A selection whose button
// release never arrives (the window lost the focus or was hidden in between)
// ends there, instead of following the pointer on the auto-scroll timer.
class QPlainTextEdit;
class QTextEdit;

namespace ui {

// Applies while the box is read-only; an editable box keeps Qt's behaviour.
void select_without_drag(QPlainTextEdit* box);
void select_without_drag(QTextEdit* box);

}  // namespace ui
