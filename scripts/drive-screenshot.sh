#!/usr/bin/env bash
# Makes docs/drive.png, the Drive window of the default case (or of CASE.tvr)
# as the application draws it on a virtual X display (Xvfb), with fresh
# settings.
#   scripts/drive-screenshot.sh [OUTPUT.png [CASE.tvr]]
set -euo pipefail
exec "$(dirname "$0")/window-screenshot.sh" drive "${1:-docs/drive.png}" ${2:+"$2"}
