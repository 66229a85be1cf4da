#!/usr/bin/env bash
# Checks a hand-written manual page against its program:
#   man_check.sh PAGE PROGRAM VERSION
# groff renders it without warnings, its title line names the version, and it
# describes every option the program's --help lists.
set -euo pipefail
page=$1 program=$2 version=$3
fail() { echo "FAIL: $page: $*" >&2; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
grep -q "^\.TH [A-Z]* 1 .*\"$(basename "$program") $version\"" "$page" || fail "the title line does not name version $version"

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "$program --help failed"
# In roff a dash of an option is written \-.
text=$(sed 's/\\-/-/g' "$page")
for option in $(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
  grep -qe "$option\b" <<<"$text" || fail "does not describe $option"
done
echo "ok: $page"
