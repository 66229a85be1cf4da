#pragma once
// A drop-down list that opens with every entry in view where the screen has
// room for them: under a style sheet the popup comes out a row short of its
// entries (the list frame's own height is not counted), which hid the last
// aircraft class behind a scroll arrow.
class QComboBox;

namespace orvanta {

void show_every_row(QComboBox* list);

}  // namespace orvanta
