#pragma once
// The window fonts "Segoe UI" and "Consolas" stand in as DejaVu Sans and
// DejaVu Sans Mono on systems that lack them.
namespace quellis {

void register_font_substitutions();

}  // namespace quellis
