#!/usr/bin/env bash
# The checks of the test command: formatting, the include rules, the library
# table of docs/ARCHITECTURE.md, and a release build free of warnings.
# Fails when any fails.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== check: clang-format"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format-14 --dry-run --Werror
else
  find engine src app tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-14 --dry-run --Werror
fi

echo "== check: include rules"
python3 -B scripts/check_includes.py

echo "== check: library table of docs/ARCHITECTURE.md"
python3 -B scripts/check_docs.py

echo "== check: release build, warnings as errors"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
