#!/usr/bin/env bash
# Whole processes against their yardsticks, each pair in one interleaved run
# (tavra_process_bench): tavra-cli --version and report against a trivial
# C++ program, the 100,001-row design sweep writing its CSV against its
# computation alone, the 50 x 20 analysis grid with tabulated polars, and the
# application's start-up to its first painted report against a trivial Qt 6
# Widgets window's first paint, on a virtual X display (Xvfb). The "ratio"
# column is the median of the pairs' ratios.
#   bench/processes.sh [BENCHMARK ARGUMENTS...]   e.g. --benchmark_filter=Sweep
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/ensure-packages.sh
ensure_packages xvfb xauth

cmake --preset default >/dev/null
cmake --build --preset default --target tavra_process_bench >/dev/null

# Fresh settings and a scratch working folder: nothing of the user's is read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bench=$PWD/build/default/bench/tavra_process_bench
(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" "$bench" "$@")
