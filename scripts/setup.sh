#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the programs need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build lld
  qt6-base-dev libgl-dev libqt6svg6 qt6-translations-l10n
  libqcustomplot-dev
  libeigen3-dev
  libfmt-dev
  nlohmann-json3-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth poppler-utils
  openbox xdotool imagemagick x11-apps
  desktop-file-utils appstream groff-base lintian
  locales
  clang libclang-rt-14-dev
  clang-format
  pybind11-dev python3-dev python3-numpy python3-pytest
  python3-scipy python3-matplotlib
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, for the tests that prove number texts ignore it.
if ! locale -a 2>/dev/null | grep -qi '^sr_RS.utf8@latin$'; then
  "${sudo_cmd[@]}" localedef -i sr_RS@latin -f UTF-8 sr_RS.UTF-8@latin
fi
