#!/usr/bin/env bash
# Sets up the machine, builds orvanta and starts it. Needs a desktop session (a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target orvanta --parallel "$(nproc)"
exec "$build_dir/orvanta/orvanta" "$@"
