#pragma once
// How many threads a stream computes on by default.
namespace sweep_engine {

// The cores this process may run on (its CPU affinity where the system
// tells it, else the cores of the machine); at least 1.
unsigned available_cores();

}  // namespace sweep_engine
