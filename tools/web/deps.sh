#!/usr/bin/env bash
# The web build's toolchain and library sources, all from Debian: emscripten and chromium
# as packages, SDL2 and its libraries, Box2D and SQLite as source packages unpacked under
# the build folder. Sourced by tools/web/build.sh and tests/web/run.sh.
set -euo pipefail

# Runs a command as root, or through sudo, or says what to run.
splitstone_web_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else echo "error: needs root: $*" >&2; exit 1
  fi
}

# splitstone_web_packages PKG...: installs the Debian packages that are missing.
splitstone_web_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  splitstone_web_root apt-get update -qq
  splitstone_web_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# The source packages need a deb-src entry; one is written beside the system's own, with
# the same archives and suites.
splitstone_web_debsrc() {
  local list=/etc/apt/sources.list.d/splitstone-deb-src.sources
  [ -f "$list" ] && return 0
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return 0; fi
  local tmp
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    # deb822: the same stanzas with Types: deb-src.
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$tmp"
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' > "$tmp"
    list=/etc/apt/sources.list.d/splitstone-deb-src.list
  else
    echo "error: no Debian archive entry found to mirror as deb-src" >&2; exit 1
  fi
  splitstone_web_root install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  splitstone_web_root apt-get update -qq
}

# Source package names (apt-cache showsrc) of every library the web build compiles.
SPLITSTONE_WEB_SOURCES=(libsdl2 libsdl2-ttf freetype libsdl2-image libsdl2-mixer box2d sqlite3)

# splitstone_web_fetch DIR: unpacks each source package into DIR/<name>/ once.
splitstone_web_fetch() {
  local dir=$1 s
  mkdir -p "$dir"
  for s in "${SPLITSTONE_WEB_SOURCES[@]}"; do
    [ -f "$dir/$s/.unpacked" ] && continue
    splitstone_web_debsrc
    rm -rf "$dir/$s" "$dir/$s.tmp"
    mkdir -p "$dir/$s.tmp"
    (cd "$dir/$s.tmp" && apt-get source -qq --download-only "$s" >/dev/null && dpkg-source --no-check -x ./*.dsc src >/dev/null)
    mv "$dir/$s.tmp/src" "$dir/$s"
    rm -rf "$dir/$s.tmp"
    touch "$dir/$s/.unpacked"
  done
}
