#!/usr/bin/env bash
# Runs the benchmarks and prints one table: start-up time and peak memory of both benches against
# the floor, the step from the accepting Enter to the bench window, idle CPU, and the heating
# schedules on the real clock. Takes about two minutes; the raw figures and every tick stay in
# build-bench/benchmark-logs/.
#   benchmarks/run.sh [REPEATS]   each start-up measured REPEATS times, 20 unless told: single
#                                 start-ups scatter widely, their medians much less
set -euo pipefail
cd "$(dirname "$0")/.."
repeats=${1:-20}
scripts/setup.sh --tests

build="build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBENCH_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target wirebench dielbench floor schedule
logs=$build/benchmark-logs
rm -rf "$logs"
mkdir -p "$logs"

# The schedules take 70 s and 90 s of mostly sleeping, so they run beside the start-up
# measurements rather than after them.
schedule_pids=()
stop_schedules() {
    for p in "${schedule_pids[@]}"; do
        kill "$p" 2>/dev/null || true
    done
}
trap stop_schedules EXIT
for bench in wirebench dielbench; do
    "$build/benchmarks/schedule" "$bench" >"$logs/schedule-$bench.txt" 2>"$logs/schedule-$bench.err" &
    schedule_pids+=($!)
done
benchmarks/startup.sh "$build" "$repeats" >"$logs/startup.txt"
for p in "${schedule_pids[@]}"; do
    wait "$p" || true
done
schedule_pids=()

cat "$logs/startup.txt" "$logs"/schedule-*.txt | awk -v repeats="$repeats" '
function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function largest(list,    n, v, i, m) {
    n = split(list, v, " "); m = v[1]
    for (i = 2; i <= n; i++) if (v[i] + 0 > m + 0) m = v[i]
    return m
}
function rest(    s, i) { s = ""; for (i = 3; i <= NF; i++) s = s " " $i; return s }
function abs(x) { return x < 0 ? -x : x }
function has(x) { return x != "" }
# A figure, or "n/a" when its benchmark gave none.
function fig(x, format) { return has(x) ? sprintf(format, x) : "n/a" }
function ratio(a, b) { return has(a) && has(b) && b > 0 ? a / b : "" }
function row(label, a, b, c, d, target) { printf "%-42s %10s %10s %10s %10s  %s\n", label, a, b, c, d, target }
function verdict(ok) { return ok ? "ok" : "MISSED" }
$1 == "startup_ms" { start[$2] = median(rest()) }
$1 == "peak_kib"   { peak[$2] = median(rest()) / 1024 }
$1 == "enter_ms"   { enter[$2] = median(rest()); enterMax[$2] = largest(rest()) }
$1 == "idle_cpu_s" { idle[$2] = $3 }
$1 == "summary"    { for (i = 3; i <= NF; i++) { split($i, kv, "="); s[$2, kv[1]] = kv[2] } }
END {
    w = "wirebench"; d = "dielbench"
    row("medians of " repeats " runs", w, d, "floor", "floor+text", "target")
    print "------------------------------------------------------------------------------------------------"
    row("start-up to the first window, ms", fig(start[w], "%.1f"), fig(start[d], "%.1f"),
        fig(start["floor"], "%.1f"), fig(start["floor-text"], "%.1f"), "")
    rw = ratio(start[w], start["floor"]); rd = ratio(start[d], start["floor"])
    row("  bench / floor", fig(rw, "%.2f"), fig(rd, "%.2f"), "", "", "<= 1.20 " verdict(has(rw) && has(rd) && rw <= 1.2 && rd <= 1.2))
    row("  bench / floor with one line of text", fig(ratio(start[w], start["floor-text"]), "%.2f"),
        fig(ratio(start[d], start["floor-text"]), "%.2f"), "", "", "")
    row("peak resident memory (VmHWM), MiB", fig(peak[w], "%.1f"), fig(peak[d], "%.1f"),
        fig(peak["floor"], "%.1f"), fig(peak["floor-text"], "%.1f"), "")
    rw = ratio(peak[w], peak["floor"]); rd = ratio(peak[d], peak["floor"])
    row("  bench / floor", fig(rw, "%.2f"), fig(rd, "%.2f"), "", "", "<= 1.30 " verdict(has(rw) && has(rd) && rw <= 1.3 && rd <= 1.3))
    row("  bench / floor with one line of text", fig(ratio(peak[w], peak["floor-text"]), "%.2f"),
        fig(ratio(peak[d], peak["floor-text"]), "%.2f"), "", "", "")
    row("accepting Enter to the bench window, ms", fig(enter[w], "%.1f"), fig(enter[d], "%.1f"), "", "",
        "<= 150 " verdict(has(enterMax[w]) && has(enterMax[d]) && enterMax[w] <= 150 && enterMax[d] <= 150))
    row("  slowest of the runs, ms", fig(enterMax[w], "%.1f"), fig(enterMax[d], "%.1f"), "", "", "")
    row("CPU over 10 s idle, nothing on, s", fig(idle[w], "%.3f"), fig(idle[d], "%.3f"), "", "",
        "<= 0.050 " verdict(has(idle[w]) && has(idle[d]) && idle[w] <= 0.05 && idle[d] <= 0.05))
    x = idle["dielbench-stopped"]
    row("  furnace stopped, switch set again, s", "-", fig(x, "%.3f"), "", "", "<= 0.050 " verdict(has(x) && x <= 0.05))
    print ""
    row("heating schedule on the real clock", w, d, "", "", "")
    print "------------------------------------------------------------------------------------------------"
    row("ticks until the furnace stopped", fig(s[w, "ticks"], "%d"), fig(s[d, "ticks"], "%d"), "", "",
        "the schedule'"'"'s " s[w, "planned"] ", " s[d, "planned"])
    row("last heating step after switch-on, s", fig(s[w, "last_s"], "%.3f"), fig(s[d, "last_s"], "%.3f"), "", "",
        "the schedule'"'"'s " s[w, "planned_last_s"] + 0 ", " s[d, "planned_last_s"] + 0)
    ow = has(s[w, "last_s"]) ? (s[w, "last_s"] - s[w, "planned_last_s"]) * 1000 : ""
    od = has(s[d, "last_s"]) ? (s[d, "last_s"] - s[d, "planned_last_s"]) * 1000 : ""
    row("  last step off the schedule, ms", fig(ow, "%+.1f"), fig(od, "%+.1f"), "", "",
        "within 100 " verdict(s[w, "complete"] == "yes" && s[d, "complete"] == "yes" && abs(ow) <= 100 && abs(od) <= 100))
    row("  largest deviation of any tick, ms", fig(s[w, "max_off_ms"], "%.1f"), fig(s[d, "max_off_ms"], "%.1f"), "", "", "")
    dw = s[w, "drift_ms_per_tick"]; dd = s[d, "drift_ms_per_tick"]
    row("  drift per tick (mean period error), ms", fig(dw, "%+.4f"), fig(dd, "%+.4f"), "", "",
        "none that grows " verdict(has(dw) && has(dd) && abs(dw) <= 0.05 && abs(dd) <= 0.05))
    row("  lateness at each timer (re)start, ms", fig(s[w, "lag_per_restart_ms"], "%.2f"),
        fig(s[d, "lag_per_restart_ms"], "%.2f"), "", "", "")
    row("  (re)starts: the switch and new intervals", fig(s[w, "restarts"], "%d"), fig(s[d, "restarts"], "%d"), "", "", "")
    row("  longest tick handler, ms", fig(s[w, "max_handler_ms"], "%.2f"), fig(s[d, "max_handler_ms"], "%.2f"), "", "", "")
}'
