#!/usr/bin/env bash
# Regenerates every picture of the README and of the user's guide, and the
# guide's generated tables and examples, from a build of this tree:
#   docs/dashboard.png, docs/torsion_box_results.png, docs/quellis_main.png (README)
#   docs/guide/*.png: the other windows of both programs, and the pages of the
#     two PDF reports of the torsion-box module
#   docs/guide.md: the blocks between "<!-- generated: ... -->" and
#     "<!-- end generated -->" (aircraft classes, input tables, wingdiv examples)
# The windows are drawn on a virtual screen of 1280 x 800 pixels (Qt's
# offscreen platform), so no display is needed and every run gives the same
# pictures. With --review DIR all pictures go into DIR and docs/ stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DWINGDIV_BUILD_GUI=ON -DWINGDIV_BUILD_TESTS=ON >/dev/null
cmake --build "$build_dir" --target orvanta_screenshots quellis_screenshots user_guide --parallel "${JOBS:-$(nproc)}"

readme_dir=docs
guide_dir=docs/guide
review=false
if [ "${1:-}" = "--review" ]; then
  readme_dir=${2:?"--review needs a folder"}
  guide_dir=$readme_dir
  review=true
fi
mkdir -p "$readme_dir" "$guide_dir"
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work"
trap 'rm -rf "$work"' EXIT

# One virtual monitor of 1280 x 800 pixels at 96 dpi: a common laptop screen.
cat >"$work/screen.json" <<'JSON'
{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"
# The reports state the release day of this version, not the time of the run.
release_date=$(sed -n 's/^set(WINGDIV_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)
SOURCE_DATE_EPOCH=$(date -u -d "$release_date" +%s)
export SOURCE_DATE_EPOCH

"$build_dir/tests/orvanta/orvanta_screenshots" "$readme_dir" "$guide_dir" "$work" \
  2> >(grep -v "does not support" >&2)
"$build_dir/tests/quellis/gui/quellis_screenshots" "$readme_dir" "$guide_dir" \
  2> >(grep -v "does not support" >&2)

# Every page of both reports at 72 dots per inch (an A4 page is 595 x 842).
for report in detailed_report current_view; do
  rm -f "$guide_dir/$report"-*.png
  pdftoppm -png -r 72 "$work/$report.pdf" "$guide_dir/$report"
  echo "$guide_dir/$report-*.png"
done

if [ "$review" = false ]; then
  # Smaller files where optipng is installed; the pictures look the same.
  if command -v optipng >/dev/null; then
    optipng -quiet -o2 docs/dashboard.png docs/torsion_box_results.png docs/quellis_main.png docs/guide/*.png
  fi
  "$build_dir/tools/user_guide/user_guide" docs/guide.md README.md
fi
