#!/bin/sh
# The validation page's predicted-versus-measured chart (docs/validation.png) from the
# validation test's points: CT and CP of every measured point of the three
# propellers against what the analysis predicts. Needs a built tree
# (build/default) and the validation data beside the source tree.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
points=$(mktemp)
trap 'rm -f "$points" "$points".*' EXIT
TAVRA_VALIDATION_OUT="$points" "$top/build/default/tests/validation_tests" >/dev/null
# One block per propeller and coefficient for gnuplot: measured predicted.
for name in "10x7 SF, UIUC table" "10x7 SF, PE0" "16x8 E, PE0" "4.2x4, UIUC table"; do
    grep -F "$name " "$points" | sed "s/^$name //" >"$points.$(echo "$name" | tr -c 'A-Za-z0-9\n' _)"
done
cd "$(dirname "$points")"
base=$(basename "$points")
gnuplot <<GNUPLOT
set terminal pngcairo size 1200,560 font "DejaVu Sans,11"
set output "$top/docs/validation.png"
set multiplot layout 1,2 title "Tavra against the UIUC wind tunnel (NACA 4412 polars, Ncrit 6): every run and static point"
set grid
set key top left
set size ratio -1
set xlabel "measured CT"
set ylabel "predicted CT"
set xrange [-0.06:0.18]
set yrange [-0.06:0.18]
f(x) = x
files = "${base}.10x7_SF__UIUC_table ${base}.10x7_SF__PE0 ${base}.16x8_E__PE0 ${base}.4_2x4__UIUC_table"
titles = "'10x7 SF, UIUC table' '10x7 SF, PE0' '16x8 E, PE0' '4.2x4, UIUC table'"
plot for [i=1:4] word(files, i) using 3:4 with points pt 7 ps 0.6 title word(titles, i), \
     f(x) with lines lc rgb "black" dt 2 title "predicted = measured"
set xlabel "measured CP"
set ylabel "predicted CP"
set xrange [-0.04:0.14]
set yrange [-0.04:0.14]
plot for [i=1:4] word(files, i) using 5:6 with points pt 7 ps 0.6 title word(titles, i), \
     f(x) with lines lc rgb "black" dt 2 title "predicted = measured"
unset multiplot
GNUPLOT
echo "wrote $top/docs/validation.png"
