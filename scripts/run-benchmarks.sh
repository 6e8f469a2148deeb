#!/usr/bin/env bash
# Runs every benchmark program of a build. Idle-cost benchmarks need an X server and
# start one with xvfb-run when none is set.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
for bench in "$build"/bench/bench_*; do
  [[ -x "$bench" ]] || continue
  echo "== $(basename "$bench")"
  case "$(basename "$bench")" in
    bench_idle*|bench_pacing)
      if [[ -z "${DISPLAY:-}" ]]; then xvfb-run -a "$bench"; else "$bench"; fi ;;
    *) "$bench" ;;
  esac
done
