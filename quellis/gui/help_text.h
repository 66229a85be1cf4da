#pragma once
// The notation and equations of the help window.
#include <QString>

namespace quellis {

QString help_text();

}  // namespace quellis
