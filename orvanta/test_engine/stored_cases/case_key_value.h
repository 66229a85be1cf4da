#pragma once
// What a case gives for one key, for the display and for the transfer.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "orvanta/test_engine/stored_cases/case_engine_config.h"
#include "orvanta/test_engine/stored_cases/case_value.h"
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

// The current text of the module's NACA family or code selector; none when
// the module has no such selector.
using SelectorText = std::function<std::optional<std::string>(std::string_view key)>;

// First rule that applies: S as (ls + ln)·b/2 of the case (never the stored
// S); the case's value; the configuration's default; for naca_family and
// naca_code the selector's current text; otherwise empty text.
// InputError when S is asked of a case without numeric b, ls and ln.
CaseValue _test_engine_value(const StoredCase& test_case, const CaseEngineConfig& config, std::string_view key,
                             const SelectorText& selector_text = {});

// The comment, a blank line and the module note, trimmed as a whole.
std::string _test_engine_comment_text(const StoredCase& test_case, const CaseEngineConfig& config);

// The aircraft class a case asks for: its aircraft_class, else its class,
// else its name.
std::string _test_engine_class_name(const StoredCase& test_case);

}  // namespace orvanta
