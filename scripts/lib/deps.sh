# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the window need,
# asking apt only for what is missing. Sourced by the other scripts.

BITLUPE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  fonts-liberation
  xvfb xauth imagemagick jq
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev
  openbox xdotool x11-utils x11-xkb-utils xkb-data dbus at-spi2-core python3-pyatspi python3-gi
  build-essential debhelper lintian man-db
)

# For the Wayland run of the end-to-end tests only: the sway compositor (its
# headless backend and swaymsg), Qt's Wayland platform plugin, a virtual
# keyboard (wtype) and screenshots (grim).
BITLUPE_WAYLAND_TEST_PACKAGES=(sway wtype grim qt6-wayland)

bitlupe_install_deps() {
  local missing=()
  local pkg
  for pkg in "${BITLUPE_PACKAGES[@]}" "${BITLUPE_WAYLAND_TEST_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

bitlupe_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd
}
