#!/usr/bin/env bash
# Debug build under AddressSanitizer and UndefinedBehaviorSanitizer in its own
# folder, then the whole test suite on the offscreen platform. Any sanitizer
# report fails the test that triggered it. Built without precompiled headers
# or batches, so a file that misses an include fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build_sanitize}
jobs=${JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DWINGDIV_BUILD_BENCH=OFF \
  -DWINGDIV_PRECOMPILED_HEADERS=OFF -DCMAKE_UNITY_BUILD=OFF \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build_dir" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# Leak reports are off: the system's font and GUI libraries keep caches alive
# until exit, which would bury real findings.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs"
