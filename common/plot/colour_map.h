#pragma once
// Sampled colour maps with the lookup behaviour of 256-entry colour tables:
// a position in [0, 1] picks one of 256 evenly interpolated colours.
#include <vector>

#include <QColor>
#include <QString>

namespace plot {

// Known names: "RdYlGn" and its reverse "RdYlGn_r". Positions outside [0, 1]
// are clipped. Throws std::invalid_argument for an unknown name.
QColor sample_colour_map(const QString& name, double position);

// n colours at n evenly spaced positions from 0 to 1 (a single colour takes position 0).
std::vector<QColor> sample_colour_map_evenly(const QString& name, int n);

}  // namespace plot
