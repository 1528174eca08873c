#!/usr/bin/env bash
# Serves the web build on this machine only: open the printed address in a browser.
#   tools/web/serve.sh [BUILD_DIR] [PORT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
port=${2:-8080}
[ -f "$build/splitstone.html" ] || { echo "no web build in $build: run tools/web/build.sh first" >&2; exit 1; }
echo "http://127.0.0.1:$port/splitstone.html  (autopilot: ?autopilot&host=simulated&frames=3000&seed=1&report)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$build" "$port"
