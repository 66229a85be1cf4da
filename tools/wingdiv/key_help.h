#pragma once
// The part of a subcommand's help that lists what it reads: each key with its
// unit, default and meaning, the units a value may carry, the models and the
// aircraft classes where they apply.
#include <string>

#include <vector>

#include "tools/wingdiv/input_keys.h"
#include "tools/wingdiv/request.h"

namespace wingdiv {

// KEY, UNIT, DEFAULT and MEANING of each key, aligned under a header.
std::string key_table(const std::vector<InputKey>& keys);

// The units a number may carry, by dimension.
std::string unit_lines();

// `model` is the section model named on the command line, if any.
std::string key_help(Command command, const std::string& model);

// What `wingdiv sweep --help` adds to the usage: both sweeps and their keys.
std::string sweep_help();

// `wingdiv batch --help`: how a batch reads its cases and writes their results.
std::string batch_help();

}  // namespace wingdiv
