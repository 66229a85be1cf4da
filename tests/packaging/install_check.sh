#!/usr/bin/env bash
# Checks the installed tree and the Debian package of a finished build.
#   install_check.sh install BUILD_DIR VERSION   install into a temporary DESTDIR and run from it
#   install_check.sh deb BUILD_DIR VERSION       make the .deb with cpack and read it back
set -euo pipefail
mode=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

apps=(org.wingdivergence.Orvanta org.wingdivergence.Quellis)
expected=(
  usr/bin/orvanta usr/bin/quellis usr/bin/wingdiv
  usr/share/quellis/logo.png usr/share/quellis/Divergence_Intro.txt
  usr/share/doc/orvanta/copyright usr/share/doc/orvanta/changelog.gz
  usr/share/man/man1/orvanta.1.gz usr/share/man/man1/quellis.1.gz usr/share/man/man1/wingdiv.1.gz
  usr/share/bash-completion/completions/wingdiv
)
# The Python module, where this build has it.
python_module=$(cd "$build" && ls python/module/wingdiv.*.so 2>/dev/null | head -n 1 || true)
if [ -n "$python_module" ]; then
  expected+=(usr/lib/python3/dist-packages/$(basename "$python_module") usr/lib/python3/dist-packages/wingdiv.pyi)
fi
for app in "${apps[@]}"; do
  expected+=(usr/share/applications/$app.desktop
             usr/share/icons/hicolor/scalable/apps/$app.svg
             usr/share/metainfo/$app.metainfo.xml)
done

check_install() {
  DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
  local root=$work/root
  for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "not installed: /$file"
  done
  for app in "${apps[@]}"; do
    desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop entry $app"
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo $app"
  done
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/${apps[0]}.metainfo.xml" ||
    fail "the metainfo does not name release $version"
  [ "$("$root/usr/bin/wingdiv" --version)" = "wingdiv $version" ] || fail "installed wingdiv --version"
  for program in orvanta quellis wingdiv; do
    # The installed manual page is the one in the source, compressed.
    cmp -s <(gzip -dc "$root/usr/share/man/man1/$program.1.gz") "$(dirname "$0")/../../packaging/man/$program.1" ||
      fail "the installed manual page of $program differs from the source"
  done
  "$root/usr/bin/quellis" --self-test >"$work/self_test.txt" || fail "installed quellis --self-test"
  if [ -n "$python_module" ]; then
    # The installed module imports and computes the section the installed program computes.
    local from_python from_program
    from_python=$(PYTHONPATH="$root/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
      "import wingdiv; print(repr(wingdiv.section('torsion_box').V_div))") || fail "import of the installed module"
    from_program=$("$root/usr/bin/wingdiv" section torsion_box --json | /usr/bin/python3 -c \
      "import json, sys; print(repr(json.load(sys.stdin)['V_div']))")
    [ "$from_python" = "$from_program" ] || fail "installed module: V_div $from_python, program $from_program"
  fi
  # The installed program finds its intro text where it looks: ../share/quellis from bin.
  cmp -s "$root/usr/bin/../share/quellis/Divergence_Intro.txt" "$(dirname "$0")/../../quellis/data/Divergence_Intro.txt" ||
    fail "the installed intro text differs from the source"
}

check_deb() {
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
  local debs=("$work"/orvanta_"$version"_*.deb)
  [ -f "${debs[0]}" ] || fail "no orvanta_${version}_*.deb"
  local info contents
  info=$(dpkg-deb --info "${debs[0]}")
  contents=$(dpkg-deb --contents "${debs[0]}")
  for file in "${expected[@]}"; do
    grep -q " \./$file\$" <<<"$contents" || fail "package lacks /$file"
  done
  local depends
  depends=$(grep '^ Depends:' <<<"$info") || fail "package without dependencies"
  local dependencies=(libqt6widgets6 libqcustomplot libfmt qt6-qpa-plugins fonts-dejavu-core fonts-noto-color-emoji)
  [ -z "$python_module" ] || dependencies+=(python3 python3-numpy)
  for dep in "${dependencies[@]}"; do
    grep -q "$dep" <<<"$depends" || fail "package does not depend on $dep: $depends"
  done
  grep -q "^ Version: $version\$" <<<"$info" || fail "package version is not $version"
  grep -q "^ Maintainer: .* <.*@.*>\$" <<<"$info" || fail "the maintainer is not \"Name <address>\""
  ! grep -q ";" <<<"$(sed -n '/^ Description:/,$p' <<<"$info")" || fail "the description holds a ';'"
  check_lintian "${debs[0]}"
}

# lintian, where the machine has it: no error, and none of the warnings the
# package once had.
check_lintian() {
  command -v lintian >/dev/null || { echo "lintian not installed: not checked"; return; }
  local report
  report=$(lintian --pedantic "$1" 2>&1) || true
  local refused
  refused=$(grep -E '^E: |no-manual-page|extended-description-line-too-long|hardening-no-bindnow|hardening-no-fortify-functions|desktop-entry-contains-unknown-key|copyright-' <<<"$report" || true)
  [ -z "$refused" ] || fail "lintian: $refused"
}

case $mode in
  install) check_install ;;
  deb) check_deb ;;
  *) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
