#!/usr/bin/env bash
# Fuzzes the opening of case files (fuzz/OpenCaseFuzzer.cpp) with libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang in
# the fuzz preset. Installs what is missing (Debian 12, as root or with sudo).
#   scripts/fuzz.sh [SECONDS] [JOBS]
#     SECONDS  how long each job fuzzes (default 60)
#     JOBS     parallel fuzzing processes (default 1)
# Starts from a generated seed corpus plus the inputs of earlier findings
# (tests/data/fuzz-findings) and the corpus grown by earlier runs
# (build/fuzz/run/corpus). Exits non-zero when anything is found; the
# findings are left in build/fuzz/run/findings. Prints the executions run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${2:-1}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "fuzz.sh: SECONDS must be a positive whole number" >&2; exit 2; }
[[ $jobs =~ ^[0-9]+$ && $jobs -gt 0 ]] || { echo "fuzz.sh: JOBS must be a positive whole number" >&2; exit 2; }

source scripts/ensure-packages.sh
ensure_project_packages  # configuring the project needs them
ensure_packages clang libclang-rt-14-dev

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" --target tavra_fuzz_open_case tavra_fuzz_seeds

build=$PWD/build/fuzz
run=$build/run
fuzzer=$build/fuzz/tavra_fuzz_open_case
rm -rf "$run/seeds" "$run/logs" "$run/findings"
mkdir -p "$run/corpus" "$run/logs" "$run/findings"
"$build/fuzz/tavra_fuzz_seeds" "$run/seeds"

# Names of up to 70,000 bytes reach the 7-byte length prefix; a hang of 10 s
# on one input is a finding; libFuzzer's own memory limits (2 GiB) stay.
options=(-max_total_time="$seconds" -timeout=10 -max_len=70000 -print_final_stats=1
         -artifact_prefix="$run/findings/")
inputs=("$run/corpus" "$run/seeds" "$PWD/tests/data/fuzz-findings")

echo "== fuzzing for ${seconds}s with $jobs job(s) =="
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
echo "fuzz: $executions executions in ${seconds}s x $jobs job(s), $findings finding(s)," \
     "corpus of $(find "$run/corpus" -type f | wc -l) inputs"
if [ "$findings" -gt 0 ] || [ "$status" -ne 0 ]; then
  echo "fuzz: FAILED (status $status); the logs are in $run/logs, the inputs in $run/findings:" >&2
  find "$run/findings" -type f >&2
  grep -h -A12 -E '^==[0-9]+==ERROR|runtime error|^stored, loaded' "$run"/logs/fuzz-*.log | head -60 >&2 || true
  echo "reproduce with: $fuzzer INPUT" >&2
  exit 1
fi
