#pragma once
// Start of the windowed program.
class QApplication;

namespace quellis {

// Font substitutions and the interface font shared by every window.
void prepare_application(QApplication& app);

// Opens the main window and runs the event loop until it is closed. Without a
// language chosen on the command line, the one remembered from the window holds.
int start_gui(int argc, char** argv, bool language_chosen);

}  // namespace quellis
