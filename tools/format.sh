#!/usr/bin/env bash
# Applies .clang-format to every C++ file of the tree; with --check, changes nothing and fails when
# a file is not formatted (the tests run it so).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = "--check" ] && mode=(--dry-run --Werror)
# Files not yet added count too: a new file is the likeliest to be unformatted.
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" "${mode[@]}"
