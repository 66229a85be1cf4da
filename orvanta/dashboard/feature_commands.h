#pragma once
// Installs the commands of the features (reports, test engine, parametric
// studies) into the module windows; called once at start, before any window.
namespace orvanta {

void register_feature_commands();

}  // namespace orvanta
