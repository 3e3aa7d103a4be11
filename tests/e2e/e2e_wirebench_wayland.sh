#!/usr/bin/env bash
# The wire bench as a Wayland client of weston, nested in the display: the code, two rows; Help,
# a click on the bench, which comes in front of Help, and Help's item again, which brings Help
# back in front, whole, though weston ignores a client's raise; "Закрыть". Then the same for
# About, dragged onto the bench first so that the bench covers it. Weston places the windows
# itself: they are found on the screen by their pixels.
# Usage: e2e_wirebench_wayland.sh WIREBENCH ARTIFACTS_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

program=$1
e2e_start_display "$2/wirebench-wayland"
# Small enough that the bench and help always overlap, wherever weston puts them.
e2e_start_weston 1100x800

# The windows' insides, in pixels.
help_size="1004 417"
about_size="414 82"
start_size="317 84"

# on_screen WHAT...: what screen.py finds on the screen now; fails when it finds nothing.
on_screen() {
    import -window root -depth 8 "$E2E_ART/screen.ppm"
    python3 "$here/screen.py" "$E2E_ART/screen.ppm" "$@"
}

# wait_found WHAT...: what screen.py finds on the screen within 10 s.
wait_found() {
    local deadline=$((SECONDS + 10))
    until on_screen "$@"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "not on the screen: $*"
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
        sleep 0.2
    done
}

# wait_not_whole WIDTH HEIGHT: no window of that inside is whole on the screen, within 10 s.
wait_not_whole() {
    local deadline=$((SECONDS + 10))
    while on_screen window "$@" >/dev/null; do
        [ $SECONDS -lt $deadline ] || e2e_fail "a window of $1 x $2 is still whole"
        sleep 0.2
    done
}

# click X Y: a click at a point of the screen; the pointer then goes to the desktop's corner.
click() {
    # shellcheck disable=SC2086
    xdotool mousemove "$1" "$2" click 1 mousemove $E2E_CORNER
}

# choose N: the Nth item of the bench's second menu, "Помощь", once its first item shows.
choose() {
    xdotool mousemove "$title_x" "$title_y" click 1
    e2e_wait_dark_pixel "$title_x" $((client_y + 2)) 40 18 || e2e_fail "the menu did not open"
    for _ in $(seq "$1"); do
        xdotool key Down
    done
    xdotool key Return
    # shellcheck disable=SC2086
    xdotool mousemove $E2E_CORNER
}

# A point of the bench's face outside the given windows' insides (and their frames).
bench_spot() {
    on_screen spot "$client_x" "$client_y" "$@" || e2e_fail "no part of the bench to click"
}

e2e_launch_wayland "$program"
# shellcheck disable=SC2086
wait_found window $start_size >/dev/null
xdotool type --delay 30 3
xdotool key Return
found=$(wait_found bench)
read -r client_x client_y title_x title_y <<<"$found"

# The ohmmeter's switch (5600, 1970 twips), its reading on the display, "запись" twice.
click $((client_x + 373)) $((client_y + 131))
e2e_wait_dark_pixel $((client_x + 52)) $((client_y + 60)) 190 45 || e2e_fail "the ohmmeter shows nothing"
click $((client_x + 312)) $((client_y + 436))
click $((client_x + 312)) $((client_y + 436))
# Two lines of row labels in the grid, under its header.
deadline=$((SECONDS + 10))
until [ "$(on_screen lines $((client_x + 26)) $((client_y + 410)) 40 125)" = 2 ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "not two rows recorded"
    sleep 0.2
done
e2e_screenshot "bench.png"

# Help: shown, then behind the bench after a click on the bench, then in front again.
choose 1
# shellcheck disable=SC2086
found=$(wait_found window $help_size)
read -r help_x help_y <<<"$found"
e2e_screenshot "help-shown.png"
# shellcheck disable=SC2086
found=$(bench_spot "$help_x" "$help_y" $help_size)
# shellcheck disable=SC2086
click $found
# shellcheck disable=SC2086
wait_not_whole $help_size
e2e_screenshot "help-covered.png"
choose 1
# shellcheck disable=SC2086
found=$(wait_found window $help_size)
read -r help_x help_y <<<"$found"
e2e_screenshot "help-front.png"
# "Закрыть" (13680, 5760 twips in help) hides it.
click $((help_x + 948)) $((help_y + 396))
# shellcheck disable=SC2086
wait_not_whole $help_size

# About: shown, dragged by its title bar into the middle of the bench, behind the bench after a
# click on the bench, then in front again.
choose 2
# shellcheck disable=SC2086
found=$(wait_found window $about_size)
read -r about_x about_y <<<"$found"
target_x=$((client_x + 125))
target_y=$((client_y + 233))
xdotool mousemove $((about_x + 200)) $((about_y - 12)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((about_x + 200 + (target_x - about_x) * step / 8)) \
        $((about_y - 12 + (target_y - about_y) * step / 8))
    sleep 0.05
done
# shellcheck disable=SC2086
xdotool mouseup 1 mousemove $E2E_CORNER
deadline=$((SECONDS + 10))
# shellcheck disable=SC2086
until found=$(on_screen window $about_size) && read -r about_x about_y <<<"$found" \
        && [ $((about_x - target_x)) -ge -8 ] && [ $((about_x - target_x)) -le 8 ] \
        && [ $((about_y - target_y)) -ge -8 ] && [ $((about_y - target_y)) -le 8 ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "About did not come onto the bench at $target_x, $target_y"
    sleep 0.2
done
e2e_screenshot "about-shown.png"
# shellcheck disable=SC2086
found=$(bench_spot "$about_x" "$about_y" $about_size)
# shellcheck disable=SC2086
click $found
# shellcheck disable=SC2086
wait_not_whole $about_size
e2e_screenshot "about-covered.png"
choose 2
# shellcheck disable=SC2086
wait_found window $about_size >/dev/null
e2e_screenshot "about-front.png"

kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_pass
