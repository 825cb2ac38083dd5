#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail
# qt6-translations-l10n: Qt's own texts in Russian. xvfb, openbox and the X and XTest
# libraries: the real-display tests, which start their own X server and window manager.
packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          libboost-dev fonts-liberation2 fonts-dejavu-core fonts-inter
          qt6-translations-l10n xvfb openbox libx11-dev libxtst-dev)
# The checks of the installed desktop entry and software-centre description.
packages+=(desktop-file-utils appstream)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes, and llvm-symbolizer,
# which puts source lines into their reports.
packages+=(clang libclang-rt-14-dev llvm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
