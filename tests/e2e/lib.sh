# shellcheck shell=bash
# Shared steps of the end-to-end scripts: one Xvfb without a window manager, the program under
# test, and xdotool to find windows by their titles, type and click.
# Every wait has a deadline; a missed one fails the test with a screenshot.

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -n "${E2E_ART:-}" ] && import -window root "$E2E_ART/failure.png" 2>/dev/null || true
    exit 1
}

e2e_require() {
    for tool in Xvfb xdotool import xwininfo; do
        command -v "$tool" >/dev/null || e2e_fail "missing tool: $tool (the test command installs it)"
    done
}

e2e_cleanup() {
    [ -n "${E2E_PID:-}" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "${E2E_WESTON:-}" ] && kill "$E2E_WESTON" 2>/dev/null || true
    [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null || true
    [ -n "${E2E_RUNTIME:-}" ] && rm -rf "$E2E_RUNTIME" || true
}

# e2e_start_display ARTIFACTS [WIDTHxHEIGHT]: a fresh display (1280x1024 unless told), and the
# folder for screenshots and files.
e2e_start_display() {
    e2e_require
    E2E_ART=$1
    local size=${2:-1280x1024}
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"
    local n
    for n in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            # -noreset: otherwise the server resets whenever its last client leaves, and a
            # program connecting just then waits for it.
            Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$E2E_ART/xvfb.log" 2>&1 &
            E2E_XVFB=$!
            export DISPLAY=":$n"
            break
        fi
    done
    [ -n "${E2E_XVFB:-}" ] || e2e_fail "no free display"
    trap e2e_cleanup EXIT
    local deadline=$((SECONDS + 10))
    until xwininfo -root >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || e2e_fail "Xvfb did not start"
        sleep 0.1
    done
    # xdotool compares window titles as UTF-8 only under a UTF-8 locale.
    export LC_ALL=C.UTF-8
}

# e2e_launch PROGRAM: started under a Russian locale, as in class.
e2e_launch() {
    LANG=ru_RU.UTF-8 LC_ALL='' LC_NUMERIC='' "$1" >"$E2E_ART/program.log" 2>&1 &
    E2E_PID=$!
}

# e2e_start_weston WIDTHxHEIGHT: a Wayland desktop on the display, weston's own shell in an X
# window of that size, smaller than the screen, at its corner, for programs that
# e2e_launch_wayland starts. Its desktop is plain dark blue (E2E_DESKTOP), without a panel, and
# windows appear and go without animations. The shell puts the windows where it likes; xdotool reaches them through weston's
# window only. Weston learns where the pointer is only as it enters its window, so the window
# leaves room on the screen and the pointer starts there; E2E_CORNER is the desktop's last
# pixel, where the pointer that weston draws hides nothing of a window.
e2e_start_weston() {
    command -v weston >/dev/null || e2e_fail "missing tool: weston (the test command installs it)"
    local width=${1%x*} height=${1#*x} deadline=$((SECONDS + 10))
    E2E_RUNTIME=$(mktemp -d) # 0700, as Wayland wants its runtime folder
    E2E_SOCKET="bench-e2e-$$"
    E2E_DESKTOP="32 64 96"
    cat >"$E2E_ART/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
    XDG_RUNTIME_DIR=$E2E_RUNTIME weston --backend=x11-backend.so --width="$width" --height="$height" \
        --socket="$E2E_SOCKET" --config="$(realpath "$E2E_ART/weston.ini")" >"$E2E_ART/weston.log" 2>&1 &
    E2E_WESTON=$!
    # Its desktop, at a corner where weston does not start its pointer.
    until [ "$(e2e_pixel 1 $((height - 2)))" = "$E2E_DESKTOP" ]; do
        [ $SECONDS -lt $deadline ] || e2e_fail "weston did not start"
        kill -0 "$E2E_WESTON" 2>/dev/null || e2e_fail "weston ended at start"
        sleep 0.2
    done
    xdotool mousemove $((width + 10)) $((height + 10))
    # shellcheck disable=SC2034 # for the scripts
    E2E_CORNER="$((width - 1)) $((height - 1))"
    # Keys go to the X window that has the focus; weston passes them on to its own.
    xdotool windowfocus --sync "$(xdotool search --class Weston)"
}

# e2e_launch_wayland PROGRAM: started as weston's client, with no X display to fall back on.
# The compose input method keeps out Qt 6.4's Wayland text input, which crashes on a compositor
# without a seat.
e2e_launch_wayland() {
    env -u DISPLAY XDG_RUNTIME_DIR="$E2E_RUNTIME" WAYLAND_DISPLAY="$E2E_SOCKET" QT_QPA_PLATFORM=wayland \
        QT_IM_MODULE=compose LANG=ru_RU.UTF-8 LC_ALL='' LC_NUMERIC='' "$1" >"$E2E_ART/program.log" 2>&1 &
    E2E_PID=$!
}

# e2e_wait_window TITLE [EXCEPT]: the id of a visible window of the program with that title
# (other than EXCEPT), within 10 s.
e2e_wait_window() {
    local title=$1 except=${2:-} deadline=$((SECONDS + 10)) w
    while [ $SECONDS -lt $deadline ]; do
        for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
            if [ "$w" != "$except" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ]; then
                echo "$w"
                return 0
            fi
        done
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended while waiting for '$title'"
        sleep 0.1
    done
    e2e_fail "no window '$title'"
}

e2e_is_visible() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

e2e_check_visible() {
    e2e_is_visible "$1" || e2e_fail "window $1 is not shown"
}

e2e_wait_gone() {
    local deadline=$((SECONDS + 10))
    while e2e_is_visible "$1"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "window $1 is still shown"
        sleep 0.1
    done
}

# e2e_check_geometry WINDOW X Y W H: the window's inside on the screen, in pixels.
e2e_check_geometry() {
    local info x y w h
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    [ "$x $y $w $h" = "$2 $3 $4 $5" ] || e2e_fail "window $1 at $x $y $w $h, expected $2 $3 $4 $5"
}

e2e_type() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 30 "$2"
}

e2e_key() {
    xdotool windowfocus --sync "$1"
    xdotool key "$2"
}

# e2e_click WINDOW X Y: a left click at a point of the window's inside, in pixels.
e2e_click() {
    # No --sync: it waits for a pointer motion that never comes when the pointer is already
    # there. The server takes the move and the click in order anyway.
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# e2e_client_origin WINDOW: where the client area starts inside the window, below the menu
# bar; sets E2E_CX and E2E_CY (pixels from the window's corner).
e2e_client_origin() {
    local h
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    E2E_CX=0
    E2E_CY=$((h - 549)) # the client area is 8235 twips high
    [ $E2E_CY -ge 0 ] || e2e_fail "window $1 is only $h pixels high"
}

# e2e_click_twips WINDOW X Y: a click at a point of the client area given in twips.
e2e_click_twips() {
    e2e_click "$1" $((E2E_CX + $2 / 15)) $((E2E_CY + $3 / 15))
}

# The colour of one pixel of the screen as "R G B" (0..255).
e2e_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | awk 'NR == 2 { gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3]) }'
}

e2e_window_origin() {
    local info
    info=$(xwininfo -id "$1")
    E2E_WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    E2E_WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
}

e2e_colour_is() { # R G B KIND
    case $4 in
        red) [ "$1" -ge 200 ] && [ "$2" -le 120 ] && [ "$3" -le 120 ] ;;
        dark) [ $(($1 + $2 + $3)) -le 150 ] ;;
        *) return 1 ;;
    esac
}

# e2e_wait_pixel WINDOW X Y KIND: the pixel at a client point (twips) becomes red or dark.
e2e_wait_pixel() {
    local deadline=$((SECONDS + 10)) rgb
    e2e_window_origin "$1"
    while [ $SECONDS -lt $deadline ]; do
        rgb=$(e2e_pixel $((E2E_WX + E2E_CX + $2 / 15)) $((E2E_WY + E2E_CY + $3 / 15)))
        # shellcheck disable=SC2086
        e2e_colour_is $rgb "$4" && return 0
        sleep 0.2
    done
    e2e_fail "pixel at $2, $3 twips is $rgb, not $4"
}

# e2e_wait_pixel_somewhere WINDOW X1 Y1 X2 Y2 KIND: some pixel of a client rectangle (twips).
# For a reading, a rectangle inside the display's green panel, clear of its dark edge, which
# would count as dark before anything is shown.
e2e_wait_pixel_somewhere() {
    e2e_window_origin "$1"
    e2e_wait_dark_pixel $((E2E_WX + E2E_CX + $2 / 15)) $((E2E_WY + E2E_CY + $3 / 15)) \
        $((($4 - $2) / 15)) $((($5 - $3) / 15)) || e2e_fail "no $6 pixel in $2, $3 .. $4, $5 twips"
}

# e2e_wait_dark_pixel X Y WIDTH HEIGHT: some dark pixel in a rectangle of the screen, in
# pixels, within 10 s; returns 1 otherwise.
e2e_wait_dark_pixel() {
    local deadline=$((SECONDS + 10)) pixels
    while [ $SECONDS -lt $deadline ]; do
        # Read the pixels first: awk leaving early must not fail the pipeline.
        pixels=$(import -window root -crop "${3}x${4}+$1+$2" -depth 8 txt:- 2>/dev/null || true)
        if awk 'NR > 1 { gsub(/[()]/, "", $2); split($2, c, ",");
                  if (c[1] + c[2] + c[3] <= 150) { found = 1; exit } }
                  END { exit !found }' <<<"$pixels"; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

e2e_screenshot() {
    import -window root "$E2E_ART/$1"
    echo "screenshot: $E2E_ART/$1"
}

# e2e_wait_ended: the program has ended by itself, within 10 s.
e2e_wait_ended() {
    local deadline=$((SECONDS + 10))
    while kill -0 "$E2E_PID" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || e2e_fail "the program is still running"
        sleep 0.1
    done
    E2E_PID=
}

# e2e_open_bench TITLE CODE: the program's start-up window takes the code with Enter and the
# bench window opens; prints its id and sets the client area's origin.
e2e_open_bench() {
    local password bench
    password=$(e2e_wait_window "$1")
    e2e_type "$password" "$2"
    e2e_key "$password" Return
    bench=$(e2e_wait_window "$1" "$password")
    e2e_wait_gone "$password"
    echo "$bench"
}

# e2e_wait_other_window KNOWN...: a window of the program's that is none of the known ones,
# such as Qt's file dialog, whose title depends on the language.
e2e_wait_other_window() {
    local deadline=$((SECONDS + 10)) w known found
    while [ $SECONDS -lt $deadline ]; do
        for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
            found=$w
            for known in "$@"; do
                [ "$w" = "$known" ] && found=
            done
            if [ -n "$found" ]; then
                sleep 0.5 # let it draw and take the focus
                echo "$found"
                return 0
            fi
        done
        sleep 0.2
    done
    e2e_fail "no new window"
}

# e2e_save_through_dialog DIALOG PATH: types the path into Qt's file dialog and accepts it.
e2e_save_through_dialog() {
    e2e_type "$1" "$2"
    e2e_key "$1" Return
}

# e2e_save_answering_yes BENCH PATH: once a save action has asked "Сохранить результаты?",
# answers Yes, saves to PATH through Qt's own file dialog and waits for the program to end with
# the file written.
e2e_save_answering_yes() {
    local question dialog
    question=$(e2e_wait_window "Внимание!")
    e2e_key "$question" Return # Yes is the default
    dialog=$(e2e_wait_other_window "$1" "$question")
    e2e_screenshot "save-dialog.png"
    e2e_save_through_dialog "$dialog" "$2"
    e2e_wait_ended
    [ -f "$2" ] || e2e_fail "no results file"
}

e2e_pass() {
    echo "PASS"
}
