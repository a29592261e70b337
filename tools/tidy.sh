#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the given C++ sources, or all of src/ and tools/. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_packages.sh game tidy
cmake --preset debug --log-level=WARNING >/dev/null
(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-22 -p build/debug --quiet
