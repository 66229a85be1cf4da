// The calculator at scale, in-process with its output thrown away: a sweep of
// a million torsion-box points to CSV and a batch of a hundred thousand
// Galerkin cases, each on every core, in wall time. The peak memory is the
// real program's: /usr/bin/time -v wingdiv sweep section torsion_box
// t1=0.5mm:1.5mm:0.000001mm --csv > sweep.csv (its "Maximum resident set size").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "tools/wingdiv/run_arguments.h"

namespace {

// Takes every character and keeps none.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// wingdiv with its standard output discarded; false when it fails.
bool run_discarding_output(const std::vector<std::string>& args) {
  Discard discard;
  std::streambuf* const saved = std::cout.rdbuf(&discard);
  const int exit_code = wingdiv::run_arguments(args);
  std::cout.rdbuf(saved);
  return exit_code == 0;
}

void sweep_torsion_box_million_points_csv(benchmark::State& state) {
  // 0.5 mm to 1.5 mm in steps of 1 nm: 1 000 001 points.
  const std::vector<std::string> args = {"sweep", "section", "torsion_box", "t1=0.5mm:1.5mm:0.000001mm", "--csv"};
  for (auto _ : state) {
    if (!run_discarding_output(args)) state.SkipWithError("the sweep failed");
  }
}
BENCHMARK(sweep_torsion_box_million_points_csv)->Unit(benchmark::kSecond)->UseRealTime();

// A CSV of designs in a temporary file, removed at the end.
class DesignFile {
 public:
  explicit DesignFile(int count) {
    char name[] = "/tmp/wingdiv_designs_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    path_ = name;
    std::string text = "L,Cr,t,G_GPa\n";
    for (int i = 0; i < count; ++i) {
      text += std::to_string(3.0 + 3.0 * i / count) + "," + std::to_string(0.7 + 0.2 * (i % 7) / 7.0) + "," +
              std::to_string(0.0008 + 0.0001 * (i % 5)) + "," + std::to_string(25 + i % 11) + "\n";
    }
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    close(fd);
  }
  ~DesignFile() { std::remove(path_.c_str()); }
  DesignFile(const DesignFile&) = delete;
  DesignFile& operator=(const DesignFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void batch_galerkin_hundred_thousand_cases_csv(benchmark::State& state) {
  const DesignFile designs(100'000);
  const std::vector<std::string> args = {"batch", "galerkin", "--input", designs.path(), "--csv"};
  for (auto _ : state) {
    if (!run_discarding_output(args)) state.SkipWithError("the batch failed");
  }
}
BENCHMARK(batch_galerkin_hundred_thousand_cases_csv)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
