#pragma once
// Sub-commands of the wingdiv calculator. Each returns the process exit code:
// 0 success, 1 input or calculation error. A command line they cannot take
// throws UsageProblem (exit 2), a value or file they cannot take ValueProblem.
#include "tools/wingdiv/request.h"

namespace wingdiv {

int run_section(const Request& request);
int run_galerkin(const Request& request);
int run_compare(const Request& request);
int run_envelope(const Request& request);
int run_classes(const Request& request);
int run_sweep(const Request& request);
int run_batch(const Request& request);

}  // namespace wingdiv
