#pragma once
// The calculation of `wingdiv envelope` from field texts and its options.
#include <string>

#include "quellis/solver/divergence_envelope.h"
#include "tools/wingdiv/request.h"
#include "tools/wingdiv/typed_inputs.h"

namespace wingdiv {

// --h-max, --h-step and --dive-speed as the texts of the window's fields (m,
// m/s EAS), the fields' defaults where not given. Throws ValueProblem for a
// unit the option cannot take, its message naming the option by `names` and
// its key the window's field (h_max, h_step, V_DD), as the solver's errors
// about the three values do.
struct EnvelopeOptions {
  std::string h_max;
  std::string h_step;
  std::string dive_speed;
  bool exact = false;
  bool incompressible = false;
};
struct EnvelopeOptionNames {
  std::string h_max = "--h-max";
  std::string h_step = "--h-step";
  std::string dive_speed = "--dive-speed";
};
EnvelopeOptions envelope_options(const Request& request, const EnvelopeOptionNames& names = {});

// The wing of the texts with the options, read and checked by the solver's
// rules. Throws quellis::SolverError.
quellis::EnvelopeRequest envelope_request(const EnvelopeOptions& options, const FieldTexts& wing_texts);

}  // namespace wingdiv
