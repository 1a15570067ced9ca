#!/usr/bin/env bash
# docs/import.png: the performance window of the 10x7 SF imported from the
# wind-tunnel folder, with two measured runs and the static file beside the
# analysis, drawn by the real application on Qt's offscreen platform. The
# folder is the one given, else $TAVRA_VALIDATION_DIR, else
# ../shared/validation (beside the main checkout) or ../../shared/validation
# (beside a worktree in /work/wt).
#   scripts/import-screenshot.sh [OUTPUT.png] [VALIDATION_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/import.png}
folder=${2:-${TAVRA_VALIDATION_DIR:-../shared/validation}}
[ -d "$folder" ] || [ -n "${2:-}${TAVRA_VALIDATION_DIR:-}" ] || folder=../../shared/validation
[ -d "$folder" ] || { echo "no validation folder at $folder" >&2; exit 1; }

source scripts/ensure-packages.sh
ensure_project_packages
cmake --preset default >/dev/null
cmake --build --preset default --target tavra-import-shot >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$(dirname "$output")"
output=$(realpath "$output")
folder=$(realpath "$folder")
shot=$(realpath build/default/ui/tavra-import-shot)
(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  QT_QPA_PLATFORM=offscreen "$shot" "$output" "$folder")
echo "wrote $output"
