#!/usr/bin/env bash
# tools/web-test.sh [NATIVE_PROGRAM]
#
# Builds the browser version (cmake --preset web, whose first configure builds its libraries into
# ~/.cache/brindavo/web-deps) and plays it: in headless Chromium through a first start into
# mission 1 and back, and headless under Node against the native program's report. The native
# program (default: the sanitize build's) draws the screens the page is compared with.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "${1:-build/sanitize/brindavo}")
cache="$HOME/.cache/brindavo"

cmake --preset web
cmake --build --preset web -j"${BRINDAVO_WEB_JOBS:-2}"

# The test's npm packages, once per lock file, outside the clone (a package's own files in the
# tree would be globbed as the game's and the tests' sources).
modules="$cache/web-test-node/$(sha256sum tests/web/package-lock.json | cut -c1-16)"
if [ ! -f "$modules/.complete" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && npm ci --ignore-scripts --no-audit --no-fund --no-update-notifier)
  touch "$modules/.complete"
fi

BRINDAVO_NATIVE="$native" NODE_PATH="$modules/node_modules" node --test tests/web/
