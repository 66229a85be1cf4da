#pragma once
// The part of a subcommand's help that lists what it reads: each key with its
// unit, default and meaning, the units a value may carry, the models and the
// aircraft classes where they apply.
#include <string>

#include "tools/wingdiv/request.h"

namespace wingdiv {

// `model` is the section model named on the command line, if any.
std::string key_help(Command command, const std::string& model);

// What `wingdiv sweep --help` adds to the usage: both sweeps and their keys.
std::string sweep_help();

// `wingdiv batch --help`: how a batch reads its cases and writes their results.
std::string batch_help();

}  // namespace wingdiv
