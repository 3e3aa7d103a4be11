#!/usr/bin/env bash
# Runs the benchmarks and prints one table: start-up time and peak memory of both benches against
# the floor, the step from the accepting Enter to the bench window, idle CPU, and the heating
# schedules on the real clock. Takes about two minutes; the raw figures stay in
# build-bench/benchmark-logs/.
#   benchmarks/run.sh [REPEATS]   each start-up measured REPEATS times (10 unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
repeats=${1:-10}
scripts/setup.sh --tests

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target wirebench dielbench floor schedule
logs=$build/benchmark-logs
rm -rf "$logs"
mkdir -p "$logs"

# The schedules take 70 s and 90 s of mostly sleeping, so they run beside the start-up
# measurements rather than after them.
schedule_pids=()
for bench in wirebench dielbench; do
    "$build/benchmarks/schedule" "$bench" >"$logs/schedule-$bench.txt" 2>"$logs/schedule-$bench.err" &
    schedule_pids+=($!)
done
benchmarks/startup.sh "$build" "$repeats" >"$logs/startup.txt"
for p in "${schedule_pids[@]}"; do
    wait "$p" || true
done

cat "$logs/startup.txt" "$logs"/schedule-*.txt | awk -v repeats="$repeats" '
function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function rest(    s, i) { s = ""; for (i = 3; i <= NF; i++) s = s " " $i; return s }
function verdict(ok) { return ok ? "ok" : "MISSED" }
$1 == "startup_ms" { start[$2] = median(rest()) }
$1 == "peak_kib"   { peak[$2] = median(rest()) }
$1 == "enter_ms"   { enter[$2] = median(rest()); enterMax[$2] = 0
                     n = split(rest(), v, " "); for (i = 1; i <= n; i++) if (v[i] > enterMax[$2]) enterMax[$2] = v[i] }
$1 == "idle_cpu_s" { idle[$2] = $3 }
$1 == "summary" {
    for (i = 3; i <= NF; i++) { split($i, kv, "="); s[$2, kv[1]] = kv[2] }
}
END {
    line = "--------------------------------------------------------------------------------------"
    printf "%-44s %11s %11s %9s  %s\n", "figure (medians of " repeats " runs)", "wirebench", "dielbench", "floor", "target"
    print line
    printf "%-44s %11.1f %11.1f %9.1f\n", "start-up to first window, ms", start["wirebench"], start["dielbench"], start["floor"]
    rw = start["wirebench"] / start["floor"]; rd = start["dielbench"] / start["floor"]
    printf "%-44s %11.2f %11.2f %9s  <= 1.20 %s\n", "  bench / floor", rw, rd, "", verdict(rw <= 1.2 && rd <= 1.2)
    printf "%-44s %11.1f %11.1f %9.1f\n", "peak resident memory (VmHWM), MiB", peak["wirebench"] / 1024, peak["dielbench"] / 1024, peak["floor"] / 1024
    rw = peak["wirebench"] / peak["floor"]; rd = peak["dielbench"] / peak["floor"]
    printf "%-44s %11.2f %11.2f %9s  <= 1.30 %s\n", "  bench / floor", rw, rd, "", verdict(rw <= 1.3 && rd <= 1.3)
    printf "%-44s %11.1f %11.1f %9s  <= 150 %s\n", "accepting Enter to bench window, ms", enter["wirebench"], enter["dielbench"], "", verdict(enterMax["wirebench"] <= 150 && enterMax["dielbench"] <= 150)
    printf "%-44s %11.1f %11.1f %9s\n", "  slowest of the runs, ms", enterMax["wirebench"], enterMax["dielbench"], ""
    printf "%-44s %11.3f %11.3f %9s  <= 0.050 %s\n", "idle CPU over 10 s, nothing on, s", idle["wirebench"], idle["dielbench"], "", verdict(idle["wirebench"] <= 0.05 && idle["dielbench"] <= 0.05)
    printf "%-44s %11s %11.3f %9s  <= 0.050 %s\n", "  furnace stopped, switch set again, s", "-", idle["dielbench-stopped"], "", verdict(idle["dielbench-stopped"] <= 0.05)
    printf "%-44s %11s %11s\n", "heating ticks (the schedule'"'"'s count)", s["wirebench", "ticks"] " (" s["wirebench", "planned"] ")", s["dielbench", "ticks"] " (" s["dielbench", "planned"] ")"
    printf "%-44s %11.3f %11.3f %9s  the schedule'"'"'s %g s, %g s\n", "last heating step after switch-on, s", s["wirebench", "last_s"], s["dielbench", "last_s"], "", s["wirebench", "planned_last_s"], s["dielbench", "planned_last_s"]
    ow = s["wirebench", "last_s"] - s["wirebench", "planned_last_s"]; od = s["dielbench", "last_s"] - s["dielbench", "planned_last_s"]
    printf "%-44s %11.1f %11.1f %9s  |off| <= 100 %s\n", "  last step off the schedule, ms", ow * 1000, od * 1000, "", verdict(s["wirebench", "complete"] == "yes" && s["dielbench", "complete"] == "yes" && (ow < 0 ? -ow : ow) <= 0.1 && (od < 0 ? -od : od) <= 0.1)
    printf "%-44s %11.1f %11.1f\n", "  largest deviation of any tick, ms", s["wirebench", "max_off_ms"], s["dielbench", "max_off_ms"]
    dw = s["wirebench", "drift_ms_per_tick"]; dd = s["dielbench", "drift_ms_per_tick"]
    printf "%-44s %11.4f %11.4f %9s  |.| <= 0.05 %s\n", "  drift per tick (mean error of a period), ms", dw, dd, "", verdict((dw < 0 ? -dw : dw) <= 0.05 && (dd < 0 ? -dd : dd) <= 0.05)
    printf "%-44s %11.2f %11.2f\n", "  lateness added at each (re)start, ms", s["wirebench", "lag_per_restart_ms"], s["dielbench", "lag_per_restart_ms"]
    printf "%-44s %11s %11s\n", "  (re)starts: switch-on and new intervals", s["wirebench", "restarts"], s["dielbench", "restarts"]
}'
