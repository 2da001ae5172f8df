#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in the release build and in
# the address/undefined-behaviour sanitizer build. Fails if any test fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
for preset in release asan; do
  echo "=== $preset ==="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
