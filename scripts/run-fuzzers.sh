#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a bounded time each.
set -euo pipefail
build=${1:-build-asan}
seconds=${2:-30}
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then echo "no fuzz targets built"; exit 0; fi
for target in "${targets[@]}"; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  echo "== $name (${seconds}s)"
  args=("$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 "${args[@]}" 2>&1 | tail -n 3
done
