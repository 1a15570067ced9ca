#!/usr/bin/env bash
# Pictures of the blade window and of the blade template's pages, made by the
# real application on Qt's offscreen platform: OUT/blade-window.png, and
# OUT/template.pdf turned into OUT/template-N.png (pdftoppm, 100 dpi); OUT is
# build/shots unless given. docs/blade-window.png and docs/template-1.png are from it.
#   scripts/blade-shots.sh [OUT] [CASE.tvr]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/shots}
case_file=${2:+$(realpath "$2")}

source scripts/ensure-packages.sh
ensure_project_packages

cmake --preset default >/dev/null
cmake --build --preset default --target tavra-bladeshots >/dev/null || cmake --build --preset default --target tavra-bladeshots

mkdir -p "$out"
out=$(realpath "$out")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Fresh settings and a scratch working folder, so nothing of the user's shows.
(cd "$scratch" && HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
  QT_QPA_PLATFORM=offscreen "$OLDPWD/build/default/ui/tavra-bladeshots" \
  "$out/blade-window.png" "$out/template.pdf" ${case_file:+"$case_file"})
rm -f "$out"/template-*.png
pdftoppm -r 100 -png "$out/template.pdf" "$out/template"
echo "wrote $out/blade-window.png, $out/template.pdf and $(ls "$out"/template-*.png | wc -l) page pictures"
