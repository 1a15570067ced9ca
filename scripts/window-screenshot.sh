#!/usr/bin/env bash
# Makes a picture of one window of the default case (or of CASE.tvr), KIND
# as tavra-window-shot names it (optimum, drive, strength), as the application draws it
# on a virtual X display (Xvfb), with fresh settings.
#   scripts/window-screenshot.sh KIND OUTPUT.png [CASE.tvr]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=$1
output=$2
case_file=${3:-}

source scripts/ensure-packages.sh
ensure_packages xvfb xauth
ensure_project_packages

cmake --preset default >/dev/null
cmake --build --preset default --target tavra-window-shot >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$(dirname "$output")"
output=$(realpath "$output")
[ -z "$case_file" ] || case_file=$(realpath "$case_file")
shot=$(realpath build/default/ui/tavra-window-shot)

(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" \
  "$shot" "$kind" "$output" ${case_file:+"$case_file"})
echo "wrote $output"
