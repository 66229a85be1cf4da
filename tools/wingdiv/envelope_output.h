#pragma once
// Text, JSON and CSV output of "wingdiv envelope".
#include <string>

#include "quellis/solver/divergence_envelope.h"
#include "tools/wingdiv/result_document.h"

namespace wingdiv {

// The window's table: the model, q_D0, one line per altitude with its notes.
std::string envelope_text(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope);

// The results as JSON holds them, and their units.
Json envelope_document(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope);
Json envelope_units();

// {"schema": 2, "model", "q_D0", "required_V_EAS", "mach_limit_altitude",
// "rows": [...], "units"}; each row holds every column of the envelope table,
// null where it has no value. q_D0 null and no rows when the wing does not diverge.
std::string envelope_json(const quellis::EnvelopeRequest& request, const quellis::DivergenceEnvelope& envelope);

// The envelope table, as the window's CSV file holds it below its own records.
std::string envelope_csv(const quellis::DivergenceEnvelope& envelope);

}  // namespace wingdiv
