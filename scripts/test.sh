#!/usr/bin/env bash
# Sets up, runs the checks (scripts/check.sh: formatting, include rules, the
# architecture doc's library table, a release build free of warnings), builds
# and runs the whole test suite under the dev and asan presets, then the fuzz
# targets for a short while. Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check.sh

jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done

if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh "${JOLVO_FUZZ_SECONDS:-30}"
fi
