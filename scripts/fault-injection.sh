#!/usr/bin/env bash
# Faults during saves, with real files (tests/storage/SaveFaultsTest.cpp):
# a target that is a folder, a read-only folder, a full disk, and a process
# saving the same case file in a loop, killed with SIGKILL at random moments.
#   scripts/fault-injection.sh [KILLS]     KILLS defaults to 1000 (the suite: 200)
# As root the tests mount what they need (a 64 KiB tmpfs, a read-only view of a
# folder) in a mount namespace of their own, so nothing shows outside and
# nothing is left behind; otherwise the full disk is skipped, with a message.
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-1000}
[[ $kills =~ ^[0-9]+$ && $kills -gt 0 ]] || { echo "fault-injection.sh: KILLS must be a positive whole number" >&2; exit 2; }

source scripts/ensure-packages.sh
ensure_project_packages

cmake --preset default >/dev/null
cmake --build --preset default --target storage_tests tavra_save_loop
[ "$(id -u)" -eq 0 ] || echo "fault-injection.sh: not root: the full disk is skipped" >&2
TAVRA_SAVE_KILLS=$kills build/default/tests/storage_tests --gtest_filter='SaveFaults.*'
