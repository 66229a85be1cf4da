#!/usr/bin/env bash
# The test script's whole run (set-up, build, every test) with clang instead of
# GCC, with the default options, in its own build folder (BUILD_DIR, default
# build_clang).
set -euo pipefail
cd "$(dirname "$0")/.."
export CC=clang CXX=clang++ BUILD_DIR=${BUILD_DIR:-build_clang}
exec bash scripts/test.sh
