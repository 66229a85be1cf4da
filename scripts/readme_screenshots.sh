#!/usr/bin/env bash
# Regenerates the README screenshots: docs/dashboard.png,
# docs/quellis_main.png and docs/torsion_box_results.png (the torsion-box window after "Izračunaj" with
# its default inputs). Runs without a display. With --review it writes every
# window worth a look (also the about dialog, the graphics page and the gamma
# window) into ${REVIEW_DIR:-/tmp/orvanta_review} instead.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DWINGDIV_BUILD_GUI=ON -DWINGDIV_BUILD_TESTS=ON >/dev/null
cmake --build "$build_dir" --target orvanta_readme_screenshots quellis_screenshots --parallel "$(nproc)"
out_dir=docs
if [ "${1:-}" = "--review" ]; then
  out_dir=${REVIEW_DIR:-/tmp/orvanta_review}
fi
mkdir -p "$out_dir"
QT_QPA_PLATFORM=offscreen "$build_dir/tests/orvanta/orvanta_readme_screenshots" "$out_dir" "$@" \
  2> >(grep -v "does not support" >&2)

if [ "${1:-}" != "--review" ]; then
  quellis_dir=$(mktemp -d)
  trap 'rm -rf "$quellis_dir"' EXIT
  QT_QPA_PLATFORM=offscreen "$build_dir/tests/quellis/gui/quellis_screenshots" "$quellis_dir" \
    2> >(grep -v "does not support" >&2)
  cp "$quellis_dir/quellis_main_plots.png" docs/quellis_main.png
fi
