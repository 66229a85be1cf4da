#pragma once
// Line-drawn icons of the navigation toolbar.
#include <QIcon>

namespace plot::icons {

QIcon home();
QIcon back();
QIcon forward();
QIcon pan();
QIcon zoom();
QIcon save();

}  // namespace plot::icons
