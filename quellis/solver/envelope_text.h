#pragma once
// The divergence envelope as text: the table of the window and of the
// calculator, and the CSV file of the window.
#include <string>

#include "common/language/language.h"
#include "quellis/solver/divergence_envelope.h"

namespace quellis {

// What the speeds come from: "Galerkin, M = 4" or "exact solution", then
// "Prandtl–Glauert correction" or "incompressible".
std::string envelope_model_text(const EnvelopeRequest& request);

// Said in place of the table when the wing does not diverge.
inline constexpr const char* no_envelope_text =
    language::mark("The wing does not diverge in the assumed linear model: there is no divergence envelope.");

// The model, q_D0 and 1.2·V_DD, one fixed-width line per altitude with its
// notes, and what the notes mean.
std::string envelope_table_text(const EnvelopeRequest& request, const DivergenceEnvelope& envelope);

// UTF-8 with a byte-order mark: records of the model, q_D0 and (with a dive
// speed) V_DD above the envelope table (envelope_csv_table), CR LF. For a
// wing that does not diverge, the model and no_envelope_text.
std::string envelope_csv_text(const EnvelopeRequest& request, const DivergenceEnvelope& envelope);

inline constexpr const char* envelope_csv_file_name = "Quellis_divergence_envelope.csv";

}  // namespace quellis
