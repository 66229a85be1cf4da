#pragma once
// What the test engine shows and writes for each module window.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orvanta/model/model_kind.h"
#include "orvanta/testengine/test_case.h"

namespace orvanta {

struct ShownField {
  std::string label;
  std::string key;
};

struct TestEngineConfig {
  std::string module_key;
  std::string title;
  std::string subtitle;
  std::vector<ShownField> fields;          // display order
  std::vector<std::string> transfer_keys;  // written into the module, in order
  CaseValues defaults;                     // for keys a case lacks
  std::string module_note;
};

// One row per module window class ("VDivGUI", "VDivSolidRectGUI",
// "VDivAirfoilGUI", "VDivAirfoilBoxGUI").
extern const std::map<std::string, TestEngineConfig, std::less<>> TEST_ENGINE_CONFIG;

// The window class of a model's module window.
std::string_view _test_engine_module_class_name(ModelKind kind);

// The row of a window class; a class not in the table gets the torsion-box row.
const TestEngineConfig& _test_engine_config(std::string_view class_name);
const TestEngineConfig& _test_engine_config(ModelKind kind);

}  // namespace orvanta
