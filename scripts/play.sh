#!/usr/bin/env bash
# Sets up, builds and runs the game on this machine: scripts/play.sh [jolvo play options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/setup.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target jolvo >&2
exec "$root/build/release/app/jolvo" play --content "$root/content" "$@"
