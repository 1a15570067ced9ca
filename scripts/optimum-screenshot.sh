#!/usr/bin/env bash
# Makes docs/optimum.png, the optimum-blade window of the default case (or of
# CASE.tvr) as the application draws it on a virtual X display (Xvfb), with
# fresh settings.
#   scripts/optimum-screenshot.sh [OUTPUT.png [CASE.tvr]]
set -euo pipefail
exec "$(dirname "$0")/window-screenshot.sh" optimum "${1:-docs/optimum.png}" ${2:+"$2"}
