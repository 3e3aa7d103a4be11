#!/usr/bin/env bash
# A student's start of the wire bench on a real X server: a rejected code, an accepted one,
# and the bench window. Usage: e2e_wirebench.sh WIREBENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
artifacts=$2
e2e_start_display "$artifacts/wirebench"

e2e_launch "$program"
password=$(e2e_wait_window "Исследование металлов и сплавов")
e2e_check_geometry "$password" 308 301 317 84

# A code outside 0..99: the warning comes, the start-up window stays.
e2e_type "$password" "100"
e2e_key "$password" Return
warning=$(e2e_wait_window "Внимание!")
e2e_screenshot "rejected-code.png"
e2e_key "$warning" Return
e2e_wait_gone "$warning"
e2e_check_visible "$password"

# An accepted code with Enter: the bench window opens, the start-up window goes.
e2e_type "$password" "5"
e2e_key "$password" Return
bench=$(e2e_wait_window "Исследование металлов и сплавов" "$password")
e2e_wait_gone "$password"
e2e_client_origin "$bench"
e2e_screenshot "bench.png"

# The ohmmeter's switch (5400, 1560 twips; 405 x 825) and the furnace's (8880, 5400; 255 x 315).
e2e_click_twips "$bench" 5600 1970
e2e_click_twips "$bench" 9000 5550
# The lamp lights at once; the display shows a reading in dark digits on its green panel.
e2e_wait_pixel "$bench" 7485 5565 red
e2e_wait_pixel_somewhere "$bench" 3000 900 3600 1500 dark
sleep 4 # a few heating ticks
e2e_screenshot "bench-heating.png"
e2e_pass
