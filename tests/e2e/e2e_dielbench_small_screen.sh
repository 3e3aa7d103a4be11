#!/usr/bin/env bash
# A short dielectric lab on a 1024x600 screen, too low for the bench window's fixed place: the
# window must move up just onto the screen, and its record, plot and save buttons near the bottom
# must still take clicks, down to a saved results file.
# Usage: e2e_dielbench_small_screen.sh DIELBENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

program=$1
screen_w=1024 screen_h=600
e2e_start_display "$2/dielbench-small-screen" "${screen_w}x${screen_h}"
results="$E2E_ART/lab2.dat"
root=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$root" = "${screen_w}x${screen_h}" ] || e2e_fail "the screen is $root"

e2e_launch "$program"
bench=$(e2e_open_bench "Электропроводность твердых диэлектриков" 1)
e2e_client_origin "$bench"

# The whole window on the screen, moved no further than it takes: the fixed place puts the
# client area's corner at 7, 56, which fits only if the 549 pixel high client area does.
info=$(xwininfo -id "$bench")
wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
ww=$(awk '/Width:/ {print $2}' <<<"$info")
wh=$(awk '/Height:/ {print $2}' <<<"$info")
e2e_screenshot "bench.png"
where="bench window at $wx, $wy, ${ww}x$wh"
echo "$where"
if [ "$wx" -lt 0 ] || [ "$wy" -lt 0 ] || [ $((wx + ww)) -gt $screen_w ] || [ $((wy + wh)) -gt $screen_h ]; then
    e2e_fail "$where: not all on the ${screen_w}x$screen_h screen"
fi
[ "$wx" = 7 ] || e2e_fail "$where: moved sideways"
if [ $((56 + 549)) -le $screen_h ]; then
    [ $((wy + E2E_CY)) = 56 ] || e2e_fail "$where: moved although it fits"
else
    [ $((wy + wh)) = $screen_h ] || e2e_fail "$where: its bottom is not at the screen's"
fi

# Control centres, in twips of the client area.
instrument=(5600 1970); furnace=(9000 5550); record=(4680 6540); plot=(4680 7140); save=(4680 7740)

e2e_click_twips "$bench" "${instrument[@]}"
e2e_wait_pixel_somewhere "$bench" 900 950 4000 1500 dark
e2e_click_twips "$bench" "${record[@]}"
e2e_click_twips "$bench" "${furnace[@]}"
e2e_wait_pixel "$bench" 7485 5565 red
for _ in 1 2 3 4; do
    sleep 1.2 # a few heating steps of a second each
    e2e_click_twips "$bench" "${record[@]}"
done
# The plot area reaches nearest to the window's bottom edge.
e2e_click_twips "$bench" "${plot[@]}"
e2e_wait_pixel_somewhere "$bench" 5700 6060 9400 8000 dark
e2e_screenshot "plotted.png"

e2e_click_twips "$bench" "${furnace[@]}"
e2e_click_twips "$bench" "${instrument[@]}"
e2e_click_twips "$bench" "${save[@]}" # the button, not the menu: it writes its own resistance item
e2e_save_answering_yes "$bench" "$results"

python3 - "$results" "$here" <<'PY' || e2e_fail "results file is not as handed in"
import re, sys
sys.path.insert(0, sys.argv[2])
from resultsfile import rows as file_rows
rows = file_rows(sys.argv[1])
assert len(rows) == 5, f"{len(rows)} rows"  # one at 20 degrees, four while heating
temps = []
for row in rows:
    # The save button writes the resistance with two decimals and the Russian comma; a record
    # keeps the two digits the teraohmmeter shows, so it is a whole number of ohms.
    m = re.fullmatch(rb" (\d+) +((\d+),00)", row)
    assert m and row.index(m.group(2)) == 14, row
    value = int(m.group(3))
    assert 10**7 <= value < 10**15 and str(value)[2:].strip("0") == "", value
    temps.append(int(m.group(1)))
assert temps[0] == 20 and temps == sorted(temps) and 20 < temps[-1] <= 110, temps
print("results file:", len(rows), "rows, temperatures", temps)
PY
e2e_pass
