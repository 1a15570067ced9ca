#!/usr/bin/env bash
# Computes the polars of the sections shipped with Tavra (sections/library)
# with XFOIL, as tavra-cli polar computes any section's, at the Reynolds
# numbers the analysis takes named sections at (kSectionReynoldsNumbers in
# analysis/NamedSections.h), Ncrit 9, Mach 0, into sections/library/polars,
# so that a fresh machine analyses these sections without computing. A polar
# already there is kept; remove the folder to compute them all again.
#   scripts/compute-library-polars.sh [BUILD_DIR]   (default build/default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/default}/cli/tavra-cli
[ -x "$cli" ] || { echo "compute-library-polars.sh: build tavra-cli first ($cli)" >&2; exit 2; }
out=$root/sections/library/polars
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The cache is the library's folder: the polars land there under the names
# the analysis looks them up by.
export TAVRA_POLAR_CACHE=$out
for section in clarky e63 e193 mh32 s1223 sd7037 naca4412; do
  for re in 20000 30000 40000 60000 80000 100000 130000 160000 200000 300000 500000; do
    "$cli" polar --section "$section" --reynolds "$re:$re:1" --ncrit 9 -o "$scratch"
  done
done
