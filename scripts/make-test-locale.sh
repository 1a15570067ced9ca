#!/usr/bin/env bash
# Compiles the de_DE.UTF-8 locale (decimal comma) into a folder of the build
# tree, for the tests that check that the report's numbers do not follow the
# process locale. The tests find it through LOCPATH=<folder>; nothing is
# installed into the system's locales.
#   scripts/make-test-locale.sh <folder>      e.g. build/default/locale
set -euo pipefail

folder=${1:?usage: scripts/make-test-locale.sh <folder>}
target="$folder/de_DE.UTF-8"
[ -f "$target/LC_NUMERIC" ] && exit 0

# The locale sources and charmaps come with the Debian package "locales".
if [ ! -f /usr/share/i18n/locales/de_DE ] || ! command -v localedef >/dev/null; then
  source "$(dirname "$0")/ensure-packages.sh"
  ensure_packages locales
fi

mkdir -p "$folder"
# localedef exits with 1 when it only warned; the locale is then still written.
status=0
localedef -i de_DE -f UTF-8 "$target" || status=$?
if [ "$status" -gt 1 ] || [ ! -f "$target/LC_NUMERIC" ]; then
  echo "error: localedef could not compile de_DE.UTF-8 into $target" >&2
  exit 1
fi
