#!/usr/bin/env bash
# Builds the release preset, tests it, makes the Debian package and checks it
# with lintian (installed here if missing; the tests do not need it).
#   scripts/package.sh        build/release/tavra_VERSION_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/ensure-packages.sh
ensure_project_packages
ensure_packages lintian

cmake --preset release >/dev/null
scripts/make-test-locale.sh build/release/locale
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"
ctest --preset release -j "$(nproc 2>/dev/null || echo 2)"
rm -f build/release/tavra_*.deb
cpack --config build/release/CPackConfig.cmake -B build/release
deb=$(ls build/release/tavra_*.deb)
bytes=$(stat -c %s "$deb")
echo "== $deb: $bytes bytes =="
limit=$((3 * 1024 * 1024))
[ "$bytes" -le "$limit" ] || { echo "error: $deb is over 3 MiB ($limit bytes)" >&2; exit 1; }
# Errors and warnings fail; the informational tags are shown.
lintian --fail-on error,warning --display-info "$deb"
echo "== lintian: no errors or warnings =="
