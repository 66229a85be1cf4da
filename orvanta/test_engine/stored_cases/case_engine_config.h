#pragma once
// What the test engine shows and writes for each module window.
#include <map>
#include <string>
#include <vector>

#include "orvanta/model/model_kind.h"
#include "orvanta/test_engine/stored_cases/stored_case.h"

namespace orvanta {

struct ShownField {
  std::string label;
  std::string key;
};

struct CaseEngineConfig {
  ModelKind kind = ModelKind::TorsionBox;
  std::string title;
  std::string subtitle;
  std::vector<ShownField> fields;          // display order
  std::vector<std::string> transfer_keys;  // written into the module, in order
  CaseValues defaults;                     // for keys a case lacks
  std::string module_note;
};

// One row per model.
extern const std::map<ModelKind, CaseEngineConfig> TEST_ENGINE_CONFIG;

const CaseEngineConfig& _test_engine_config(ModelKind kind);

}  // namespace orvanta
