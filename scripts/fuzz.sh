#!/usr/bin/env bash
# Fuzzes the opening of case files (fuzz/OpenCaseFuzzer.cpp) and every other
# file reader (fuzz/ReadFileFuzzer.cpp: blade geometries, polars, measured
# runs, sections, drive files) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang in the fuzz preset, one target
# after the other. Installs what is missing (Debian 12, as root or with sudo).
#   scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]
#     SECONDS  how long each job fuzzes each target (default 60)
#     JOBS     parallel fuzzing processes per target (default 1)
#     TARGET   case, geometry, polar, measured, section or drive (default all)
# Each target starts from its seeds (generated for case files; fuzz/seeds and
# the wind-tunnel files for the others), the inputs of earlier findings
# (tests/data/fuzz-findings, and its folder of the reader's name) and the
# corpus grown by earlier runs (build/fuzz/run/TARGET/corpus). Exits non-zero
# when anything is found; the findings are left in build/fuzz/run/TARGET/findings.
# Prints the executions run per target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${2:-1}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "fuzz.sh: SECONDS must be a positive whole number" >&2; exit 2; }
[[ $jobs =~ ^[0-9]+$ && $jobs -gt 0 ]] || { echo "fuzz.sh: JOBS must be a positive whole number" >&2; exit 2; }
all=(case geometry polar measured section drive)
targets=("${@:3}")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for target in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $target "* ]] || { echo "fuzz.sh: unknown target $target; the targets are ${all[*]}" >&2; exit 2; }
done

source scripts/ensure-packages.sh
ensure_project_packages  # configuring the project needs them
ensure_packages clang libclang-rt-14-dev

executables=()
for target in "${targets[@]}"; do
  if [ "$target" = case ]; then executables+=(tavra_fuzz_open_case tavra_fuzz_seeds)
  else executables+=("tavra_fuzz_read_$target"); fi
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" --target "${executables[@]}"

build=$PWD/build/fuzz
# The wind-tunnel files, where they are (as tests/support/ValidationDir finds them).
validation=${TAVRA_VALIDATION_DIR:-}
if [ -z "$validation" ]; then
  for candidate in ../shared/validation ../../shared/validation; do
    if [ -d "$candidate" ]; then validation=$(cd "$candidate" && pwd); break; fi
  done
fi

# The seeds of a reader: our own, and the wind-tunnel files of its kind.
reader_seeds() {
  local target=$1 seeds=$2
  cp fuzz/seeds/"$target"/* "$seeds"/
  [ -n "$validation" ] || return 0
  case $target in
    geometry) find "$validation" -type f \( -name '*_geom.txt' -o -name '*.PE0' \) -exec cp {} "$seeds"/ \; ;;
    polar)    find "$validation/polars" -type f -name '*.txt' -exec cp {} "$seeds"/ \; ;;
    measured) find "$validation" -type f -name 'apc*.txt' ! -name '*_geom.txt' -exec cp {} "$seeds"/ \; ;;
  esac
}

failed=0
for target in "${targets[@]}"; do
  run=$build/run/$target
  rm -rf "$run/seeds" "$run/logs" "$run/findings"
  mkdir -p "$run/corpus" "$run/seeds" "$run/logs" "$run/findings"
  if [ "$target" = case ]; then
    fuzzer=$build/fuzz/tavra_fuzz_open_case
    "$build/fuzz/tavra_fuzz_seeds" "$run/seeds"
    # Names of up to 70,000 bytes reach the 7-byte length prefix.
    inputs=("$run/corpus" "$run/seeds" "$PWD/tests/data/fuzz-findings")
    max_len=70000
  else
    fuzzer=$build/fuzz/tavra_fuzz_read_$target
    reader_seeds "$target" "$run/seeds"
    inputs=("$run/corpus" "$run/seeds")
    [ -d "tests/data/fuzz-findings/$target" ] && inputs+=("$PWD/tests/data/fuzz-findings/$target")
    max_len=65536
  fi
  # A hang of 10 s on one input is a finding; libFuzzer's own memory limits (2 GiB) stay.
  options=(-max_total_time="$seconds" -timeout=10 -max_len="$max_len" -print_final_stats=1
           -artifact_prefix="$run/findings/")
  echo "== fuzzing $target for ${seconds}s with $jobs job(s) =="
  status=0
  if [ "$jobs" -eq 1 ]; then
    "$fuzzer" "${options[@]}" "${inputs[@]}" >"$run/logs/fuzz-0.log" 2>&1 || status=$?
  else
    (cd "$run/logs" && "$fuzzer" "${options[@]}" -jobs="$jobs" -workers="$jobs" "${inputs[@]}" \
       >"$run/logs/jobs.log" 2>&1) || status=$?
  fi
  executions=$(cat "$run"/logs/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
               awk '{ sum += $1 } END { print sum + 0 }')
  findings=$(find "$run/findings" -type f | wc -l)
  echo "fuzz $target: $executions executions in ${seconds}s x $jobs job(s), $findings finding(s)," \
       "corpus of $(find "$run/corpus" -type f | wc -l) inputs"
  if [ "$findings" -gt 0 ] || [ "$status" -ne 0 ]; then
    echo "fuzz $target: FAILED (status $status); the logs are in $run/logs, the inputs in $run/findings:" >&2
    find "$run/findings" -type f >&2
    grep -h -A12 -E '^==[0-9]+==ERROR|runtime error|^finding:|^stored, loaded' "$run"/logs/fuzz-*.log | head -60 >&2 || true
    echo "reproduce with: $fuzzer INPUT" >&2
    failed=1
  fi
done
exit "$failed"
