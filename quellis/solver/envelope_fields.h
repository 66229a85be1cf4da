#pragma once
// The entry fields of the divergence envelope and how their texts become a request.
#include <string>
#include <string_view>
#include <vector>

#include "quellis/solver/divergence_envelope.h"
#include "quellis/solver/parameter_fields.h"

namespace quellis {

// H, the altitude step and the dive speed V_DD (empty: none), in window order.
const std::vector<ParameterField>& envelope_fields();

// The label of an envelope field's row, for messages.
std::string envelope_field_label(std::string_view key);

// The request for the wing from the entry texts; a blank dive speed means
// none. Checks the numbers as divergence_envelope() does, not the wing.
// Throws InputError with the first failure's message.
EnvelopeRequest read_envelope_request(const WingParameters& wing, const TextOfKey& text_of_key, bool exact,
                                      bool incompressible);

}  // namespace quellis
