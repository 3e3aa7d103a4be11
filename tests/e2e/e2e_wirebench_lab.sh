#!/usr/bin/env bash
# A whole lab on the wire bench as a student runs it on a real X server: code, ohmmeter on,
# record, furnace on, records while heating, plot, both switches off, save through Qt's own
# file dialog by typing a path; then the file's bytes and the program's end.
# Usage: e2e_wirebench_lab.sh WIREBENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
e2e_start_display "$2/wirebench-lab"
results="$E2E_ART/lab1.txt"

e2e_launch "$program"
bench=$(e2e_open_bench "Исследование металлов и сплавов" 0)
e2e_client_origin "$bench"

# Control centres, in twips of the client area.
ohmmeter="5600 1970"; furnace="9000 5550"; record="4680 6540"; plot="4680 7140"; save="4680 7740"

e2e_click_twips "$bench" $ohmmeter
e2e_wait_pixel_somewhere "$bench" 900 950 3600 1500 dark
e2e_click_twips "$bench" $record
e2e_click_twips "$bench" $furnace
e2e_wait_pixel "$bench" 7485 5565 red
for _ in 1 2 3; do
    sleep 1.6 # one heating tick
    e2e_click_twips "$bench" $record
done
e2e_click_twips "$bench" $plot
e2e_wait_pixel_somewhere "$bench" 5700 6060 9400 8000 dark
e2e_screenshot "plotted.png"

e2e_click_twips "$bench" $furnace
e2e_click_twips "$bench" $ohmmeter
e2e_click_twips "$bench" $save
e2e_save_answering_yes "$bench" "$results"

python3 - "$results" "$here" <<'PY' || e2e_fail "results file is not as handed in"
import re, sys
sys.path.insert(0, sys.argv[2])
from resultsfile import rows as file_rows
rows = file_rows(sys.argv[1])
assert len(rows) == 4, f"{len(rows)} rows"  # one at 20 degrees, three while heating
temps = []
for row in rows:
    m = re.fullmatch(rb" (\d+) +(\d+),(\d\d)", row)
    assert m and row.index(m.group(2)) == 14, row
    temps.append(int(m.group(1)))
assert temps[0] == 20 and temps == sorted(temps) and temps[-1] > 20, temps
first = float(rows[0].split()[1].replace(b",", b"."))
assert 6.06 <= first <= 6.14, first
print("results file:", len(rows), "rows, temperatures", temps)
PY
e2e_pass
