# Sourced by the project's scripts: installs the Debian packages that are not
# there yet, with apt-get, as root or through sudo.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: installing ${missing[*]} needs root or sudo" >&2; return 1; }
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The packages listed in scripts/packages.txt.
ensure_project_packages() {
  local list
  list="$(dirname "${BASH_SOURCE[0]}")/packages.txt"
  # shellcheck disable=SC2046  # one word a package
  ensure_packages $(sed -e 's/#.*//' "$list")
}
