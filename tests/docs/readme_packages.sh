#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the Debian packages that README.md names differ from those scripts/lib/deps.sh
# installs: what scripts/run needs in the paragraph that begins with `scripts/run`, what
# scripts/test adds in the one that begins with `scripts/test`. Every name in backticks in
# those paragraphs is a package, but for paths (with a slash).
# Usage: readme_packages.sh SOURCE_ROOT
set -euo pipefail
root="$1"
source "$root/scripts/lib/deps.sh"

# The names in backticks of the README paragraph that begins with $1.
readme_packages() {
  awk -v start="$1" 'index($0, start) == 1 { inside = 1 } inside && /^$/ { exit } inside' \
    "$root/README.md" | grep -o '`[^`]*`' | tr -d '`' | grep -v / | sort -u
}

listed() { printf '%s\n' "$@" | sort -u; }

status=0
check() {
  local what="$1"
  shift
  if ! diff -u --label "README.md, $what" --label "scripts/lib/deps.sh" \
      <(readme_packages "\`$what\`") <(listed "$@"); then
    echo "README.md and scripts/lib/deps.sh disagree on the packages of $what" >&2
    status=1
  fi
}
check scripts/run "${BITLUPE_PACKAGES[@]}"
check scripts/test "${BITLUPE_TEST_PACKAGES[@]}" "${BITLUPE_WAYLAND_TEST_PACKAGES[@]}"
exit "$status"
