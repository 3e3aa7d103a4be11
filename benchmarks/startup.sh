#!/usr/bin/env bash
# Start-up of both benches against the floor, on one Xvfb without a window manager:
#  - wall time from launch to the first window mapped, and peak resident memory (VmHWM),
#    each program started REPEATS times, interleaved; the floor also once more with one line of
#    text ("floor-text"), which shows what the toolkit's first text costs by itself;
#  - for each bench, the step from the Enter that accepts a code to the bench window mapped;
#  - CPU time over 10 s of idling with the bench window open and nothing switched on, and for
#    dielbench once more after its furnace has stopped and the switch is set again.
# Usage: startup.sh BUILD_DIR [REPEATS]
# Prints one "name value..." line per figure, raw samples included; run.sh makes the table.
set -euo pipefail
build=$(cd "$1" && pwd)
repeats=${2:-10}
declare -A program=(
    [wirebench]=$build/wirebench/wirebench
    [dielbench]=$build/dielbench/dielbench
    [floor]=$build/benchmarks/floor
)
for p in "${program[@]}"; do
    [ -x "$p" ] || { echo "not built: $p" >&2; exit 1; }
done
for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

logs=$build/benchmark-logs
mkdir -p "$logs"
pid=
xvfb=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT

fail() {
    echo "startup.sh: $*" >&2
    exit 1
}

# The first free display from 150 on: the end-to-end tests take theirs lower down.
for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        # -noreset: otherwise the server resets each time its last client leaves, which each
        # poll before a program has connected does, and a program connecting meanwhile waits
        # some 40 ms for the reset.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$logs/xvfb.log" 2>&1 &
        xvfb=$!
        export DISPLAY=":$n"
        break
    fi
done
[ -n "$xvfb" ] || fail "no free display between 150 and 199"
deadline=$((SECONDS + 10))
until xwininfo -root >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "Xvfb did not start"
    sleep 0.1
done
# xdotool compares window titles as UTF-8 only under a UTF-8 locale.
export LC_ALL=C.UTF-8
# Keep the pointer off every window, so that no hover event wakes a program.
xdotool mousemove 1279 1023

# launch NAME: started under a Russian locale, as in class; sets pid.
launch() {
    local args=()
    [ "$1" = floor-text ] && args=(--text)
    LANG=ru_RU.UTF-8 LC_ALL='' LC_NUMERIC='' "${program[${1%-text}]}" "${args[@]}" >>"$logs/$1.log" 2>&1 &
    pid=$!
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# first_window [EXCEPT]: polls every 2 ms for a mapped window of the program other than EXCEPT
# and prints its id; fails when the program has ended. xdotool's own --sync polls far more
# coarsely than a start-up lasts.
first_window() {
    local except=${1:-} deadline=$((SECONDS + 10)) w
    while [ $SECONDS -lt $deadline ]; do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if [ "$w" != "$except" ]; then
                echo "$w"
                return 0
            fi
        done
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.002
    done
    echo "no window within 10 s" >&2
    return 2
}

# start NAME: launches the program and waits for its first window; sets pid, window and
# elapsed_us. A program that ends before its window shows is noted in its log and started again,
# twice at most.
start() {
    local t0 status
    for _ in 1 2 3; do
        # The clock is read without a subshell, which would add its own fork to the figure.
        t0=${EPOCHREALTIME/./}
        launch "$1"
        status=0
        window=$(first_window) || status=$?
        if [ $status -eq 0 ]; then
            elapsed_us=$((${EPOCHREALTIME/./} - t0))
            return 0
        fi
        [ $status -eq 2 ] && fail "$1 showed no window within 10 s"
        status=0
        wait "$pid" 2>/dev/null || status=$?
        echo "ended with status $status before its window showed" >>"$logs/$1.log"
        pid=
    done
    fail "$1 ended before its window showed, three times (see $logs/$1.log)"
}

peak_kib() {
    awk '/^VmHWM:/ {print $2}' "/proc/$pid/status"
}

# CPU time of the program: "TICKS TID:NS TID:NS ...", the kernel's total in clock ticks (exited
# threads included) and each live thread's time in nanoseconds.
cpu_sample() {
    local t line
    line=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    for t in /proc/"$pid"/task/*; do
        line+=" ${t##*/}:$(cut -d' ' -f1 "$t/schedstat")"
    done
    echo "$line"
}

# cpu_seconds BEFORE AFTER: the threads' nanoseconds are finer, but Qt's pooled threads end after
# 30 s unused and take their counts with them; the total in ticks keeps them. The larger wins.
cpu_seconds() {
    awk -v a="$1" -v b="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN {
        na = split(a, x, " "); nb = split(b, y, " ")
        for (i = 2; i <= na; i++) { split(x[i], kv, ":"); before[kv[1]] = kv[2] }
        for (i = 2; i <= nb; i++) { split(y[i], kv, ":"); ns += kv[2] - before[kv[1]] }
        ticks = (y[1] - x[1]) / hz; fine = ns / 1e9
        printf "%.4f\n", (fine > ticks ? fine : ticks) }'
}

# open_bench NAME CODE: starts the bench, types the code into its start-up window and presses
# Enter; sets bench to the bench window's id and enter_us to the time from the Enter to it being
# mapped.
open_bench() {
    local password t0
    start "$1"
    password=$window
    xdotool windowfocus --sync "$password"
    xdotool type --delay 20 "$2"
    sleep 0.2 # let the typed text arrive before the Enter is timed
    t0=${EPOCHREALTIME/./}
    xdotool key Return
    bench=$(first_window "$password") || fail "$1 showed no bench window after the Enter"
    enter_us=$((${EPOCHREALTIME/./} - t0))
}

# Client-area coordinates of the bench window (twips) as a click; the client area is 8235 twips
# high and sits below the menu bar.
click_twips() {
    local h cy
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    cy=$((h - 549))
    xdotool mousemove --window "$1" $(($2 / 15)) $((cy + $3 / 15)) click 1
    xdotool mousemove 1279 1023
}

pixel_is_red() { # WINDOW X Y (twips of the client area)
    local info wx wy h rgb
    info=$(xwininfo -id "$1")
    wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    rgb=$(import -window root -crop "1x1+$((wx + $2 / 15))+$((wy + h - 549 + $3 / 15))" -depth 8 txt:- 2>/dev/null \
        | awk 'NR == 2 { gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3]) }')
    # shellcheck disable=SC2086
    set -- $rgb
    [ "${1:-0}" -ge 200 ] && [ "${2:-255}" -le 120 ] && [ "${3:-255}" -le 120 ]
}

wait_lamp() { # WINDOW lit|dark
    local deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
        if pixel_is_red "$1" 7485 5565; then
            [ "$2" = lit ] && return 0
        else
            [ "$2" = dark ] && return 0
        fi
        sleep 0.1
    done
    fail "the furnace lamp is not $2"
}

# idle_cpu: CPU seconds used over 10 s, after a second's settling.
idle_cpu() {
    local before
    sleep 1
    before=$(cpu_sample)
    sleep 10
    cpu_seconds "$before" "$(cpu_sample)"
}

ms() {
    awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'
}

# Start-up, A B C D A B C D ...: time to the first window, then the peak memory once it has had
# a moment to paint.
names=(wirebench dielbench floor floor-text)
declare -A start_ms peak
for _ in $(seq 1 "$repeats"); do
    for name in "${names[@]}"; do
        start "$name"
        sleep 0.3
        start_ms[$name]+=" $(ms "$elapsed_us")"
        peak[$name]+=" $(peak_kib)"
        stop
    done
done
for name in "${names[@]}"; do
    echo "startup_ms $name${start_ms[$name]}"
    echo "peak_kib $name${peak[$name]}"
done

# The accepting Enter, the two benches interleaved.
declare -A enter_ms
for _ in $(seq 1 "$repeats"); do
    for name in wirebench dielbench; do
        open_bench "$name" 0
        enter_ms[$name]+=" $(ms "$enter_us")"
        stop
    done
done
for name in wirebench dielbench; do
    echo "enter_ms $name${enter_ms[$name]}"
done

# Idling with nothing switched on.
for name in wirebench dielbench; do
    open_bench "$name" 0
    echo "idle_cpu_s $name $(idle_cpu)"
    stop
done

# dielbench after the stop: code 1 heats for 18 s. The switch is set, the furnace runs to its
# end, then the switch is unset and set again, which enables a timer that must stay silent.
open_bench dielbench 1
sleep 0.5
click_twips "$bench" 9000 5550
wait_lamp "$bench" lit
sleep 21
click_twips "$bench" 9000 5550
wait_lamp "$bench" dark
click_twips "$bench" 9000 5550
wait_lamp "$bench" lit
echo "idle_cpu_s dielbench-stopped $(idle_cpu)"
stop
