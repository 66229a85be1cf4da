#pragma once
// What the output area says once the inputs have changed after a result:
// why, and that the results of the new inputs are one calculation away.
#include <string>
#include <string_view>

#include "orvanta/presentation/pages/page.h"

namespace orvanta {

inline constexpr std::string_view typed_change_reason = "Ulazne veličine su promenjene posle proračuna.";
inline constexpr std::string_view walls_from_study_reason = "Debljine zidova su prenete iz parametarske studije.";
inline constexpr std::string_view hbar_from_study_reason =
    "Relativna debljina hbar je preneta iz parametarske studije.";

// "Ulazne veličine su prenete iz TEST Engine-a (primer 'Jedrilica')." and the like.
std::string test_case_change_reason(const std::string& case_name);
std::string case_file_change_reason(const std::string& file_name);

// The reason, then "Prethodni rezultati su uklonjeni; …" (both emphasis lines).
Page inputs_changed_page(std::string_view reason);

}  // namespace orvanta
