#pragma once
// Start of the windowed program.
class QApplication;

namespace quellis {

// Font substitutions and the interface font shared by every window.
void prepare_application(QApplication& app);

// Opens the main window and runs the event loop until it is closed.
int start_gui(int argc, char** argv);

}  // namespace quellis
