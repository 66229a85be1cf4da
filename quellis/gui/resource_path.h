#pragma once
// Optional data files of the program ("logo.png", "Divergence_Intro.txt").
#include <QString>

namespace quellis {

// The file in the directory of the running executable. The program has no
// separate data directory, so this is the one place looked at; the caller
// finds out whether the file exists.
QString resource_path(const QString& file_name);

}  // namespace quellis
