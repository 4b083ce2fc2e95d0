#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks what a desktop finds
# there: the program, a valid desktop entry and AppStream file, the icons and
# the manual pages. Where man and lintian are present it also renders the
# pages with warnings on, and lints the Debian package named by
# BITLUPE_PACKAGE_CHANGES (a .changes of a source and binary build).
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR APP_ID ICON_SIZE...
set -euo pipefail
build="$1" scratch="$2" app_id="$3"
shift 3

rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
root="$scratch/usr"

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

[ -x "$root/bin/bitlupe" ] || fail "bin/bitlupe missing or not executable"
desktop="$root/share/applications/$app_id.desktop"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
# The tree check also follows the launchable to its desktop entry.
appstreamcli validate-tree --no-net "$scratch" || fail "appstreamcli validate-tree $scratch"

# The AppStream release is the packaged one: same version, same day.
changelog="$(dirname "$0")/../debian/changelog"
if [ -f "$changelog" ] && command -v dpkg-parsechangelog >/dev/null; then
  version="$(dpkg-parsechangelog -l "$changelog" -S Version)"
  day="$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)"
  grep -q "<release version=\"$version\" date=\"$day\"" "$metainfo" ||
    fail "$metainfo has no release $version of $day, as debian/changelog says"
fi

icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -s "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "scalable icon $icon.svg"
for size in "$@"; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if [ ! -s "$png" ]; then
    fail "icon $png missing"
    continue
  fi
  # Bytes 16 to 23 of a PNG are its width and height, big-endian.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done

pages=("$root/share/man/man1/bitlupe.1" "$root/share/man/en/man1/bitlupe.1")
for page in "${pages[@]}"; do
  [ -s "$page" ] || fail "manual page $page missing"
done
if command -v man >/dev/null; then
  for page in "${pages[@]}"; do
    [ -s "$page" ] || continue
    # man reports troff's warnings on stderr and still exits 0.
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)" ||
      fail "man -l $page"
    [ -z "$warnings" ] || fail "man -l $page warns: $warnings"
  done
else
  echo "man not found: manual pages not rendered"
fi

if [ -z "${BITLUPE_PACKAGE_CHANGES:-}" ]; then
  echo "No package given (BITLUPE_PACKAGE_CHANGES): lintian not run"
elif ! command -v lintian >/dev/null; then
  echo "lintian not found: package not checked"
else
  lintian --fail-on error,warning "$BITLUPE_PACKAGE_CHANGES" ||
    fail "lintian $BITLUPE_PACKAGE_CHANGES"
fi
exit "$status"
