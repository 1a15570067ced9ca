#!/usr/bin/env bash
# Pictures of the three input dialogs from the real application, to check
# their layout: builds it, runs build/default/ui/tavra-dialogshots on a
# virtual X display (Xvfb) with fresh settings, and writes the PNGs to a
# folder (build/dialog-shots unless told otherwise).
#   scripts/dialog-screenshots.sh [OUTPUT_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-build/dialog-shots}

source scripts/ensure-packages.sh
ensure_packages xvfb xauth qt6-base-dev libx11-dev fonts-liberation fonts-dejavu-core

cmake --preset default >/dev/null
cmake --build --preset default --target tavra-dialogshots >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$output" "$scratch/runtime"
chmod 700 "$scratch/runtime"
output=$(realpath "$output")
bin=$(realpath build/default/ui)

(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" "$bin/tavra-dialogshots" "$output")
