#!/usr/bin/env bash
# Shared set-up for ./play and ./check: install missing Debian packages, then configure
# and build incrementally. Sourced, not run.
set -euo pipefail

SPLITSTONE_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libcli11-dev fonts-noto-cjk fonts-noto-core python3-fonttools libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  clang libclang-rt-dev
  xvfb  # xvfb-run: the window runs of the README's measuring and soak commands
)

splitstone_missing_packages() {
  local missing=() p
  for p in "${SPLITSTONE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

splitstone_install() {
  local missing
  missing=$(splitstone_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "error: these Debian packages are missing and neither root nor sudo is available:" >&2
    echo "  $missing" >&2
    echo "install them with: apt-get install $missing" >&2
    exit 1
  fi
}

# splitstone_build BUILD_DIR [extra cmake args...]
# Configures only when the folder is new or the arguments changed since the last time,
# so a second run goes straight to the (incremental) build.
splitstone_build() {
  local dir=$1; shift
  local jobs args stamp
  jobs=${SPLITSTONE_JOBS:-$(nproc 2>/dev/null || echo 2)}
  args="$*"
  stamp="$dir/.splitstone-configure-args"
  if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$args" ]; then
    cmake -S "$SPLITSTONE_ROOT" -B "$dir" "$@" >/dev/null
    printf '%s' "$args" > "$stamp"
  fi
  cmake --build "$dir" -j "$jobs"
}
