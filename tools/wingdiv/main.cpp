#include <string>
#include <vector>

#include "tools/wingdiv/run_arguments.h"

// Passes the arguments after the program name to run_arguments and returns its status.
int main(int argc, char** argv) { return wingdiv::run_arguments(std::vector<std::string>(argv + 1, argv + argc)); }
