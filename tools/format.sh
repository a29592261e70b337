#!/usr/bin/env bash
# Formats all C++ sources; with --check it only reports the ones that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
