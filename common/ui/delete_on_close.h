#pragma once
// Windows that are deleted when closed, but never under a widget that is
// still running. Qt's own deferred deletion happens in whatever event loop
// is current; a window closed during a nested loop (a text drag, a context
// menu, a modal box) would be freed while the widget that started that loop
// still has its handler on the stack, and the program would crash when the
// loop returns. Here the deletion waits until only the main loop runs.
class QWidget;

namespace ui {

// Sets Qt::WA_DeleteOnClose and holds the deletion back while a nested
// event loop runs; the closed window stays hidden until then. Its cached
// pixmaps go with it.
void delete_on_close(QWidget* window);

}  // namespace ui
