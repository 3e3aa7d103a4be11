#!/usr/bin/env bash
# A whole dielectric lab as a student runs it on a real X server: code 1 (a fast material),
# teraohmmeter on, furnace on, records while it heats to its end, both switches off, the menu
# save through Qt's own file dialog; then the file's bytes and the program's end.
# Usage: e2e_dielbench_lab.sh DIELBENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
e2e_start_display "$2/dielbench-lab"
results="$E2E_ART/lab2.dat"

e2e_launch "$program"
bench=$(e2e_open_bench "Электропроводность твердых диэлектриков" 1)
e2e_client_origin "$bench"
# The borderless bench window keeps its place: the client area's corner at 105, 840 twips.
e2e_window_origin "$bench"
[ "$E2E_WX $((E2E_WY + E2E_CY))" = "7 56" ] || e2e_fail "bench window at $E2E_WX, $E2E_WY"
e2e_screenshot "bench.png"

instrument="5600 1970"; furnace="9000 5550"; record="4680 6540"

e2e_click_twips "$bench" $instrument
e2e_wait_pixel_somewhere "$bench" 900 950 4000 1500 dark
e2e_click_twips "$bench" $record
e2e_click_twips "$bench" $furnace
e2e_wait_pixel "$bench" 7485 5565 red
# 18 steps of a second each to 110 degrees; a record every two seconds, and a few more after the
# end, which must all show the end temperature.
for _ in $(seq 1 12); do
    sleep 2
    e2e_click_twips "$bench" $record
done
e2e_screenshot "heated.png"

e2e_click_twips "$bench" $furnace
e2e_click_twips "$bench" $instrument
e2e_click "$bench" 26 $((E2E_CY / 2)) # the "File" menu
sleep 0.5
xdotool key Down Return # its first item, the save
e2e_save_answering_yes "$bench" "$results"

python3 - "$results" "$here" <<'PY' || e2e_fail "results file is not as handed in"
import re, sys
sys.path.insert(0, sys.argv[2])
from resultsfile import rows as file_rows
rows = file_rows(sys.argv[1])
assert len(rows) == 13, f"{len(rows)} rows"
temps = []
for row in rows:
    # The menu save writes the resistance as a plain whole number between blanks.
    m = re.fullmatch(rb" (\d+) +( (\d+) )", row)
    assert m and row.index(m.group(2)) == 14, row
    value = int(m.group(3))
    assert 10**7 <= value < 10**15 and str(value)[2:].strip("0") == "", value
    temps.append(int(m.group(1)))
assert temps[0] == 20 and temps == sorted(temps) and temps[-1] == 110, temps
print("results file:", len(rows), "rows, temperatures", temps)
PY
e2e_pass
