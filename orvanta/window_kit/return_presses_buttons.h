#pragma once
// Return (and Enter) presses the button that has the keyboard focus, as Space
// does, in every window of the program (Qt does so only inside dialogs).
class QCoreApplication;

namespace orvanta {

void press_focused_buttons_with_return(QCoreApplication& application);

}  // namespace orvanta
