#!/usr/bin/env bash
# Measures the peak memory (maximum resident set, MB) and the time of
# tavra-cli solid over blades, diameters, station spacings and STL
# tolerances: the figures solidplan/SolidSize.h's estimate is fitted to.
#   scripts/solid-memory.sh [BUILD]     (BUILD: build/default unless given)
# Prints one line a run: blades, diameter mm, spacing mm, format, tolerance
# mm, seconds, MB. A run the kernel refuses shows its exit status.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/default}/cli/tavra-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-6s %-8s %-7s %-6s %-9s %8s %8s\n' blades diameter spacing format tolerance seconds MB
run() {
  local blades=$1 diameter=$2 spacing=$3 format=$4 tolerance=$5
  "$cli" new "$work/c.tvr" --blades "$blades" --diameter "$diameter" --spacing "$spacing" >/dev/null
  local status=0
  /usr/bin/time -f '%e %M' -o "$work/time" "$cli" solid "$work/c.tvr" -o "$work/p.$format" \
    --tolerance "$tolerance" >/dev/null 2>&1 || status=$?
  read -r seconds kilobytes <"$work/time"
  printf '%-6s %-8s %-7s %-6s %-9s %8s %8d%s\n' "$blades" "$diameter" "$spacing" "$format" "$tolerance" \
    "$seconds" $((kilobytes / 1024)) "$([ "$status" -eq 0 ] || echo "  (exit $status)")"
}
for blades in 2 8 16 25; do run "$blades" 170 5 stl 0.1; done
for blades in 2 8; do run "$blades" 500 5 stl 0.1; done
for blades in 2 8; do run "$blades" 500 2.5 step 0.1; done
for tolerance in 0.01 0.002; do run 2 500 5 stl "$tolerance"; done
run 25 430 5 stl 0.1
