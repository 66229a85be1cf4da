#pragma once
// The calculation chosen by model kind.
#include <string>
#include <string_view>
#include <variant>

#include "orvanta/model/full_naca_model.h"
#include "orvanta/model/model_kind.h"
#include "orvanta/model/naca_box_model.h"
#include "orvanta/model/solid_rect_model.h"
#include "orvanta/model/torsion_box_model.h"

namespace orvanta {

using AnyResults = std::variant<TorsionBoxResults, SolidRectResults, FullNacaResults, NacaBoxResults>;

AnyResults compute_section(ModelKind kind, const Inputs& inputs);

// The model's checks alone, in its order; InputError with the first message.
void validate_section(ModelKind kind, const Inputs& inputs);

}  // namespace orvanta
