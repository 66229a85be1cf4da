#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan/UBSan and runs each for
# SECONDS (default 60), starting from its seed corpus in fuzz/<target>/corpus.
# Prints per target: executions, new coverage units, crashes. Crash inputs are
# kept in <build>/fuzz_artifacts/<target>/; turn each into a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build_dir=${BUILD_DIR:-build_fuzz}
jobs=${JOBS:-$(nproc)}
targets=(number_text section_inputs wing_fields wingdiv_args)

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINGDIV_FUZZ=ON \
  -DCMAKE_UNITY_BUILD=OFF -DWINGDIV_BUILD_GUI=OFF -DWINGDIV_BUILD_TESTS=OFF -DWINGDIV_BUILD_BENCH=OFF > "$build_dir.cmake.log" 2>&1 ||
  { cat "$build_dir.cmake.log"; exit 1; }
rm -f "$build_dir.cmake.log"
cmake --build "$build_dir" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"

failed=0
printf '%-16s %12s %12s %8s\n' target executions new_units crashes
for t in "${targets[@]}"; do
  corpus="$build_dir/fuzz_corpus/$t"
  artifacts="$build_dir/fuzz_artifacts/$t"
  log="$build_dir/fuzz_logs/$t.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  cp fuzz/"$t"/corpus/* "$corpus"/
  status=0
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$build_dir/fuzz/fuzz_$t" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" -timeout=10 -rss_limit_mb=4096 \
    "$corpus" > "$log" 2>&1 || status=$?
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  new_units=$(grep -o 'stat::new_units_added: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  crashes=$(find "$artifacts" -type f | wc -l)
  printf '%-16s %12s %12s %8s\n' "$t" "$executions" "$new_units" "$crashes"
  if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    failed=1
    echo "  $t failed (exit $status); log: $log, inputs: $artifacts" >&2
  fi
done
exit "$failed"
