#!/usr/bin/env bash
# tavra --help and --version answer on the standard output with status 0 and
# without a display, as help2man needs them for the manual page at build time.
#   check-help.sh TAVRA VERSION
set -euo pipefail
tavra=$1
version=$2
fail() { echo "error: $*" >&2; exit 1; }

run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tavra" "$@"; }

help=$(run --help) || fail "tavra --help ended with status $?"
[ "$(head -n 1 <<<"$help")" = 'Usage: tavra [FILE]' ] || fail "tavra --help begins: $(head -n 1 <<<"$help")"
for form in '-p FILE' '-pt FILE PRINTER DRIVER PORT' '-Unregister, -Unregserver' '--version'; do
  grep -qF -- "  $form" <<<"$help" || fail "tavra --help does not describe $form"
done
shown=$(run --version) || fail "tavra --version ended with status $?"
[ "$shown" = "tavra $version" ] || fail "tavra --version prints '$shown', not 'tavra $version'"
echo "tavra --help and --version answer without a display"
