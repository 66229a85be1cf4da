#include "orvanta/studies/content/wall_thickness_points.h"

#include <memory>
#include <optional>
#include <utility>

#include "orvanta/model/naca_box_model.h"
#include "orvanta/model/naca_geometry.h"
#include "orvanta/model/torsion_box_model.h"

namespace orvanta {

double mean_thickness(const WallThicknesses& t) { return (t[0] + t[1] + t[2] + t[3]) / 4.0; }

Inputs with_thicknesses(Inputs inputs, const WallThicknesses& t) {
  for (std::size_t i = 0; i < wall_keys.size(); ++i) inputs.set(wall_keys[i], t[i]);
  return inputs;
}

WallPointFunction torsion_box_wall_points(Inputs module_inputs) {
  return [inputs = std::move(module_inputs)](const WallThicknesses& t) {
    return study_point(compute_torsion_box(with_thicknesses(inputs, t)));
  };
}

WallPointFunction naca_box_wall_points(Inputs module_inputs) {
  auto cell = std::make_shared<std::optional<SegmentGeometry>>();
  return [inputs = std::move(module_inputs), cell](const WallThicknesses& t) {
    const Inputs varied = with_thicknesses(inputs, t);
    if (!*cell) {
      // The cell needs a valid designation and spar positions.
      validate_naca_box(varied);
      *cell = segment_profile_geometry(varied.text("naca_family"), varied.text("naca_code"), varied.number("x_front"),
                                       varied.number("x_rear"));
    }
    return study_point(compute_naca_box(varied, **cell));
  };
}

}  // namespace orvanta
