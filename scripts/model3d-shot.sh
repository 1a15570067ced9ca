#!/usr/bin/env bash
# The picture of the 3-D model window, made by the real application under
# Xvfb with Mesa's software OpenGL (Qt 3D draws nothing on the offscreen
# platform): OUT/model3d.png; OUT is build/shots unless given.
# docs/model3d.png is from it.
#   scripts/model3d-shot.sh [OUT] [CASE.tvr]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/shots}
case_file=${2:+$(realpath "$2")}

source scripts/ensure-packages.sh
ensure_project_packages

cmake --preset default >/dev/null
cmake --build --preset default --target tavra-model3dshot >/dev/null || cmake --build --preset default --target tavra-model3dshot

mkdir -p "$out"
out=$(realpath "$out")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Fresh settings and a scratch working folder, so nothing of the user's shows.
(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" "$OLDPWD/build/default/ui/tavra-model3dshot" \
  "$out/model3d.png" ${case_file:+"$case_file"})
echo "wrote $out/model3d.png"
