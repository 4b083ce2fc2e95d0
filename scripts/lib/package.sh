# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary package once, from a copy of the tree,
# so that the checkout itself stays clean. Sourced by scripts/test.

# Usage: bitlupe_build_package OUT_DIR; prints the path of the .changes.
# The copy keeps a fixed path under OUT_DIR, so that ccache can reuse the
# objects of the last package build.
bitlupe_build_package() {
  local out="$1" root
  root="$(bitlupe_root)"
  local version
  version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
  local copy="$out/bitlupe-$version"
  rm -rf "$out"
  mkdir -p "$copy"
  # What git tracks or would track; the same build trees are left out as by
  # debian/source/options when the tree is not a git checkout.
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar --null -T - -cf -) | tar -xf - -C "$copy"
  else
    tar -C "$root" --exclude=./build --exclude='./obj-*' --exclude=./.git -cf - . |
      tar -xf - -C "$copy"
  fi
  # debhelper gives the build a HOME of its own, so ccache is told where the
  # user's cache is.
  local launcher=()
  command -v ccache >/dev/null &&
    launcher=(env CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR="$(ccache -k cache_dir)")
  (cd "$copy" &&
    "${launcher[@]}" dpkg-buildpackage -us -uc -j"$(nproc)" >"$out/build.log" 2>&1) || {
    tail -n 60 "$out/build.log" >&2
    echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    return 1
  }
  echo "$out/bitlupe_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
}
