#!/usr/bin/env bash
# Opens and closes windows again and again and prints the resident memory per
# 50 rounds and the growth per round after the first 50 rounds.
#   bash scripts/window_soak.sh [ROUNDS] [WINDOW...]   (default 1000; study plot material theory module)
# Windows are drawn offscreen unless QT_QPA_PLATFORM says otherwise
# (QT_QPA_PLATFORM=xcb under Xvfb uses a real X server).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
rounds=${1:-1000}
shift || true
windows=("$@")
[ "${#windows[@]}" -gt 0 ] || windows=(study plot material theory module)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target window_soak --parallel "${JOBS:-$(nproc)}" >/dev/null
for window in "${windows[@]}"; do
  "$build_dir/bench/window_soak" "$window" "$rounds"
done
