#pragma once
// A drop-down list that opens as a plain list under its field with every
// entry in view (where the screen has room for them). The style's other
// popup, which centres the current entry over the field, came out a row short
// and hid the last aircraft class behind a scroll arrow.
class QComboBox;

namespace orvanta {

void show_every_row(QComboBox* list);

}  // namespace orvanta
