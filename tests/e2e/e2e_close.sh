#!/usr/bin/env bash
# Closing a bench window as the window manager does, with rows recorded, on a real X server: the
# question comes; Esc keeps the bench and its rows; a second close answered Yes saves the table
# through Qt's own file dialog and ends the program. Usage: e2e_close.sh BENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
name=$(basename "$program")
case $name in
    wirebench) title="Исследование металлов и сплавов" ;;
    dielbench) title="Электропроводность твердых диэлектриков" ;;
    *) e2e_fail "unknown program $name" ;;
esac
e2e_start_display "$2/$name-close"
results="$E2E_ART/closed.txt"

e2e_launch "$program"
bench=$(e2e_open_bench "$title" 3)
e2e_client_origin "$bench"
# Both benches put the instrument's switch and the record button at the same place (twips).
e2e_click_twips "$bench" 5600 1970
e2e_wait_pixel_somewhere "$bench" 900 950 3600 1500 dark
e2e_click_twips "$bench" 4680 6540
e2e_click_twips "$bench" 4680 6540
e2e_click_twips "$bench" 5600 1970

python3 "$here/wm_close.py" "$bench"
question=$(e2e_wait_window "Внимание!")
e2e_screenshot "close-asks.png"
e2e_key "$question" Escape
e2e_wait_gone "$question"
sleep 0.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Esc ended the program"
e2e_check_visible "$bench"

python3 "$here/wm_close.py" "$bench"
e2e_save_answering_yes "$bench" "$results"
python3 - "$results" "$here" <<'PY' || e2e_fail "results file is not as handed in"
import sys
sys.path.insert(0, sys.argv[2])
from resultsfile import rows
assert len(rows(sys.argv[1])) == 2, "both recorded rows, kept through the dismissed question"
PY
e2e_pass
