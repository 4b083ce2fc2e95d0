# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, asking apt only for those.
# Sourced by the other scripts: bitlupe_install_deps installs what building and
# running the program needs, bitlupe_install_test_deps that and what the tests,
# benchmarks, fuzzing and package checks need.

# Building the program, and running it (on a virtual display with a screenshot
# when there is no display).
BITLUPE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb x11-utils imagemagick
)

BITLUPE_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xauth jq
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev
  openbox xdotool x11-xkb-utils xkb-data dbus at-spi2-core python3-pyatspi python3-gi
  # The screen reader whose speech the end-to-end test of the spoken lesson reads.
  orca
  # The colour-scheme plugin whose schemes the end-to-end colour tests choose.
  qt6ct
  # Reads the lesson picture back from the X clipboard in the end-to-end tests.
  xclip
  # The office program that the worksheet test pastes into, and pdftoppm and pdfinfo, which
  # render and measure the page it prints.
  libreoffice-writer poppler-utils
  build-essential debhelper lintian man-db
)

# For the Wayland run of the end-to-end tests only: the sway compositor (its
# headless backend and swaymsg), Qt's Wayland platform plugin, a virtual
# keyboard (wtype), screenshots (grim) and the clipboard (wl-paste).
BITLUPE_WAYLAND_TEST_PACKAGES=(sway wtype grim qt6-wayland wl-clipboard)

# How long to wait for another apt or dpkg run to finish before giving up.
BITLUPE_APT_LOCK_SECONDS=600

bitlupe_install_deps() {
  bitlupe_install_packages "${BITLUPE_PACKAGES[@]}"
}

bitlupe_install_test_deps() {
  bitlupe_install_packages "${BITLUPE_PACKAGES[@]}" "${BITLUPE_TEST_PACKAGES[@]}" \
    "${BITLUPE_WAYLAND_TEST_PACKAGES[@]}"
}

bitlupe_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local wait=(-o "DPkg::Lock::Timeout=$BITLUPE_APT_LOCK_SECONDS")
  # apt-get update does not wait for the lock of the package lists (DPkg::Lock::Timeout
  # covers dpkg's lock only), so it is tried again while another run holds that lock.
  local deadline=$((SECONDS + BITLUPE_APT_LOCK_SECONDS))
  local out told=0
  until out="$(LC_ALL=C $sudo apt-get -qq "${wait[@]}" update 2>&1)"; do
    if ! grep -q "Could not get lock" <<<"$out" || [ "$SECONDS" -ge "$deadline" ]; then
      echo "$out" >&2
      return 1
    fi
    [ "$told" = 1 ] || echo "Waiting for another apt run to release the package lists ..."
    told=1
    sleep 5
  done
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${wait[@]}" "${missing[@]}"
}

bitlupe_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd
}
