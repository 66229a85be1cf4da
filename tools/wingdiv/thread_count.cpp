#include "tools/wingdiv/thread_count.h"

#include <charconv>
#include <string>

#include "common/sweep_engine/worker_count.h"
#include "tools/wingdiv/problems.h"

namespace wingdiv {

unsigned thread_count(const Request& request) {
  if (!request.jobs) return sweep_engine::available_cores();
  const std::string& text = *request.jobs;
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > most_jobs) {
    throw UsageProblem("--jobs needs a whole number of threads from 1 to " + std::to_string(most_jobs) + ", not '" +
                       text + "'");
  }
  return jobs;
}

}  // namespace wingdiv
