#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for the given seconds (default 30),
# all at once.
# Fails when a target crashes. Does nothing when there are no targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shopt -s nullglob
sources=(fuzz/*.fuzz.cpp)
if [ ${#sources[@]} -eq 0 ]; then exit 0; fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# The targets run side by side, one a core, then report in order.
pids=()
names=()
for src in "${sources[@]}"; do
  name="$(basename "$src" .fuzz.cpp)"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  "build/fuzz/fuzz/jolvo_fuzz_$name" -max_total_time="$seconds" -print_final_stats=0 "${args[@]}" \
    > "build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  echo "== fuzz $name for ${seconds}s"
  if wait "${pids[$i]}"; then
    # The coverage reached: a target whose counters stay low explores little of its code.
    echo "   $(grep -o 'cov: [0-9]* ft: [0-9]*' "build/fuzz/$name.log" | tail -n 1)"
  else
    tail -n 40 "build/fuzz/$name.log"
    echo "fuzz target $name failed"
    failed=1
  fi
done
exit "$failed"
