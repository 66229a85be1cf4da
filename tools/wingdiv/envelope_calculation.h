#pragma once
// The calculation of `wingdiv envelope` from field texts and its options.
#include <string>

#include "quellis/solver/divergence_envelope.h"
#include "tools/wingdiv/request.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// --h-max, --h-step and --dive-speed as the texts of the window's fields (m,
// m/s EAS), the fields' defaults where not given. Throws ValueProblem for a
// unit the option cannot take.
struct EnvelopeOptions {
  std::string h_max;
  std::string h_step;
  std::string dive_speed;
  bool exact = false;
  bool incompressible = false;
};
EnvelopeOptions envelope_options(const Request& request);

// The wing of the texts with the options, read and checked by the solver's
// rules. Throws quellis::SolverError.
quellis::EnvelopeRequest envelope_request(const EnvelopeOptions& options, const FieldTexts& wing_texts);

}  // namespace wingdiv
