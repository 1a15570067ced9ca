#!/usr/bin/env bash
# Makes docs/screenshot.png from the real application: builds it, starts
# build/default/ui/tavra with the default case on a virtual X display (Xvfb)
# with fresh settings, and grabs the screen once the report is drawn.
#   scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}

source scripts/ensure-packages.sh
ensure_packages xvfb xauth qt6-base-dev libx11-dev fonts-liberation fonts-dejavu-core

cmake --preset default >/dev/null
cmake --build --preset default --target tavra tavra-screengrab >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$(dirname "$output")"
output=$(realpath "$output")
bin=$(realpath build/default/ui)

# Fresh settings and a scratch working folder, so nothing of the user's shows.
(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" \
  bash -c '"$1/tavra" & app=$!; sleep 3; "$1/tavra-screengrab" "$2"; status=$?; kill $app; exit $status' \
  _ "$bin" "$output")
echo "wrote $output"
