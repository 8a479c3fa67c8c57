#!/usr/bin/env bash
# Applies .clang-format to every C++ file of the tree; with --check, changes nothing and fails when
# a file is not formatted (the tests run it so).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = "--check" ] && mode=(--dry-run --Werror)
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" "${mode[@]}"
