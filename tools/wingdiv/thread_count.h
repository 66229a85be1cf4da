#pragma once
// The threads a sweep or a batch computes on.
#include "tools/wingdiv/request.h"

namespace wingdiv {

// Most threads --jobs takes; more would only cost memory.
inline constexpr unsigned most_jobs = 1024;

// --jobs N, by default every core available. Throws UsageProblem for a value
// that is no whole number from 1 to most_jobs.
unsigned thread_count(const Request& request);

}  // namespace wingdiv
