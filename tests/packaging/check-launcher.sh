#!/usr/bin/env bash
# The launcher and the type of case files, as the package installs them: the
# desktop file is valid, the MIME type is well-formed XML for *.tvr, and the
# launcher names that type and passes the file, so that a double-click on a
# case file opens it in Tavra.
#   check-launcher.sh DESKTOP_FILE MIME_XML
set -euo pipefail
desktop=$1
mime=$2

for tool in desktop-file-validate:desktop-file-utils xmllint:libxml2-utils; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "skipped: ${tool%%:*} is missing (Debian package ${tool#*:})"
    exit 77
  fi
done

fail() { echo "error: $*" >&2; exit 1; }

# desktop-file-validate exits 0 on warnings and hints; none are accepted.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "$desktop is not valid: $report"
[ -z "$report" ] || fail "$desktop: $report"

xmllint --noout "$mime" || fail "$mime is not well-formed XML"
ns='http://www.freedesktop.org/standards/shared-mime-info'
type=$(xmllint --xpath "string(/*[local-name()='mime-info' and namespace-uri()='$ns']/*[local-name()='mime-type']/@type)" "$mime")
glob=$(xmllint --xpath "string(//*[local-name()='mime-type']/*[local-name()='glob']/@pattern)" "$mime")
[ "$type" = application/x-tavra-case ] || fail "$mime declares the type '$type', not application/x-tavra-case"
[ "$glob" = '*.tvr' ] || fail "$mime: the type's glob is '$glob', not *.tvr"

mime_types=$(sed -n 's/^MimeType=//p' "$desktop")
[ "$mime_types" = "$type;" ] || fail "$desktop: MimeType=$mime_types does not name $type"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = 'tavra %f' ] || fail "$desktop: Exec=$exec_line does not pass the file (tavra %f)"
echo "$desktop and $mime: valid; $glob opens as $type in '$exec_line'"
