#!/usr/bin/env bash
# The browser test of the web build: builds it (tools/web/build.sh, which installs what is
# missing), installs Debian's chromium and the npm package playwright-core that drives it,
# then plays the page headless (tests/web/web_test.mjs). Pictures and reports go to
# BUILD/web-test/.
#   tests/web/run.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")
source "$root/tools/web/deps.sh"
"$root/tools/web/build.sh" "$build"
splitstone_web_packages chromium
modules=$build/web-test-modules
if [ ! -d "$modules/node_modules/playwright-core" ] || ! cmp -s "$root/tests/web/package.json" "$modules/package.json"; then
  mkdir -p "$modules"
  cp "$root/tests/web/package.json" "$modules/package.json"
  (cd "$modules" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
SPLITSTONE_WEB_MODULES=$modules node "$root/tests/web/web_test.mjs" "$build" "$build/web-test"
