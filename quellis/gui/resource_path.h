#pragma once
// Optional data files of the program ("logo.png", "Divergence_Intro.txt").
#include <QString>

namespace quellis {

// The file next to the running executable if it is there, else the file in
// the installed data folder (share/quellis beside the bin folder), else the
// path next to the executable; the caller finds out whether the file exists.
QString resource_path(const QString& file_name);

// The same lookup from a given executable folder.
QString resource_path_in(const QString& program_dir, const QString& file_name);

}  // namespace quellis
