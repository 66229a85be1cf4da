#include "orvanta/window_kit/drop_down_rows.h"

#include <QComboBox>

namespace orvanta {

namespace {

constexpr int most_rows = 30;  // more than any list of the program holds

}  // namespace

void show_every_row(QComboBox* list) {
  list->setStyleSheet(list->styleSheet() + QStringLiteral(" QComboBox { combobox-popup: 0; }"));
  list->setMaxVisibleItems(most_rows);
}

}  // namespace orvanta
