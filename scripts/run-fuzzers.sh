#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a bounded time each, starting from the seed
# corpus in fuzz/seeds/<target without "fuzz_"> (kept read-only: new inputs go to the build's
# corpus), and prints the executions per target and anything found.
set -euo pipefail
build=${1:-build-asan}
seconds=${2:-30}
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then echo "no fuzz targets built"; exit 0; fi
status=0
for target in "${targets[@]}"; do
  [[ -x "$target" ]] || continue
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$corpus" "$artifacts"
  seeds="fuzz/seeds/${name#fuzz_}"
  args=("$corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  log=$(mktemp)
  if "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$artifacts" "${args[@]}" >"$log" 2>&1; then
    result="ok"
  else
    result="FOUND SOMETHING (see $artifacts)"; status=1
    grep -E "ERROR|SUMMARY|deadly|timeout" "$log" | head -n 5 || true
  fi
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  printf '== %-24s %4ss %10s executions  %s\n' "$name" "$seconds" "${runs:-?}" "$result"
  rm -f "$log"
done
exit $status
