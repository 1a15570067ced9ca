#!/usr/bin/env bash
# Makes docs/strength.png, the strength chart of the optimum-blade window of
# the default case (or of CASE.tvr), as the application draws it on a virtual
# X display (Xvfb), with fresh settings.
#   scripts/strength-screenshot.sh [OUTPUT.png [CASE.tvr]]
set -euo pipefail
exec "$(dirname "$0")/window-screenshot.sh" strength "${1:-docs/strength.png}" ${2:+"$2"}
