#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Didactics: GSL
# (the model fit's least squares), Qt's
# translation tools (the catalogues are built at every build) and its own
# Polish texts, the tests' second locale (locales), the fuzzing build (clang with its libFuzzer
# and sanitizer run-time libraries), the format check, the compiler cache and
# the Debian package tools with lintian, which checks the package; the
# accessibility test's session bus, AT-SPI bus, its Python reader and xdotool.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libegl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0
  libturbojpeg0-dev
  libgsl-dev
  xvfb xauth
  dbus dbus-x11 at-spi2-core python3-pyatspi xdotool
  fonts-dejavu-core fonts-liberation2
  locales
  clang clang-format libclang-rt-14-dev
  ccache
  dpkg-dev lintian
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
