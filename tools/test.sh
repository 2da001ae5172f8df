#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite in the release build and in
# the address/undefined-behaviour sanitizer build. Fails if any test fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Compiling is CPU-bound, so one job per core (NR_JOBS overrides it on a shared machine); the tests
# wait on files now and then, so ctest runs one more than that.
jobs=${NR_JOBS:-$(nproc 2>/dev/null || echo 2)}
for preset in release asan; do
  echo "=== $preset ==="
  start=$SECONDS
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  built=$SECONDS
  ctest --preset "$preset" -j "$((jobs + 1))"
  echo "=== $preset: build $((built - start)) s, tests $((SECONDS - built)) s ==="
done
