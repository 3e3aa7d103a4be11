#!/usr/bin/env bash
# Both benches on a real X server under desktops that would change their look: qt6ct's "darker"
# colours with the Fusion style, the same with one of qt6ct's style sheets ticked and a larger
# desktop font, and the Adwaita-Dark style, which draws its own colours. Each program runs first on a plain desktop.
# The benches' own windows keep their look: their texts read on their own light grounds, and
# the bench's window and the start-up window's prompt are the same, pixel for pixel, as on the
# plain desktop. The message boxes and the pop-up menus take the desktop's dark colours, readable
# in themselves. Each contrast check reads the screenshot's pixels: the ground is the colour most
# of an area shows, the text the pixel that stands out from it the most, and their contrast ratio
# must reach 4.5:1.
# Usage: e2e_dark_scheme.sh WIREBENCH ARTIFACTS_DIR DIELBENCH
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"

wirebench=$1
dielbench=$3
e2e_start_display "$2/dark-scheme"

scheme=/usr/share/qt6ct/colors/darker.conf
sheet=/usr/share/qt6ct/qss/fusion-fixes.qss
for file in "$scheme" "$sheet"; do
    [ -f "$file" ] || e2e_fail "no $file (the test command installs qt6ct)"
done
[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/styles/adwaita.so ] \
    || e2e_fail "no Adwaita style (the test command installs adwaita-qt6)"

# use_desktop NAME: the desktop the next program starts under, from a private configuration:
# plain (no platform theme), darker (qt6ct's scheme with Fusion), sheet (the same with a style
# sheet ticked and a larger, bold desktop font) or adwaita (the Adwaita-Dark style, as
# QT_STYLE_OVERRIDE chooses it).
use_desktop() {
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    export XDG_CONFIG_HOME="$E2E_ART/config-$1"
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    case $1 in
        darker | sheet)
            printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
                >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
            if [ "$1" = sheet ]; then
                printf '[Interface]\nstylesheets=%s\n[Fonts]\ngeneral="%s"\n' "$sheet" \
                    "DejaVu Serif,13,-1,5,700,0,0,0,0,0,0,0,0,0,0,1" >>"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
            fi
            export QT_QPA_PLATFORMTHEME=qt6ct
            ;;
        adwaita) export QT_STYLE_OVERRIDE=Adwaita-Dark ;;
    esac
}

# area_contrast SHOT X Y W H: "RATIO GROUND_LUMINANCE GROUND TEXT" for a rectangle of the screen.
area_contrast() {
    convert "$1" -crop "${4}x${5}+$2+$3" +repage -depth 8 rgb:- | python3 -c '
import collections, sys
data = sys.stdin.buffer.read()
pixels = [data[i:i + 3] for i in range(0, len(data) - 2, 3)]
def luminance(c):
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
ground = collections.Counter(pixels).most_common(1)[0][0]
text = max(pixels, key=lambda c: ratio(c, ground))
print(f"{ratio(text, ground):.2f} {luminance(ground):.3f} #{ground.hex()} #{text.hex()}")
'
}

# check_area WHAT GROUND SHOT X Y W H: the text in a rectangle of the screen stands out by 4.5:1
# at least, on a light ground (the benches' own, or a plain desktop's) or a dark one (the dark
# desktop's).
check_area() {
    local what=$1 ground=$2 result ratio lum
    result=$(area_contrast "$3" "$4" "$5" "$6" "$7")
    read -r ratio lum _ <<<"$result"
    echo "$what: $result"
    python3 -c "import sys; sys.exit(0 if float('$ratio') >= 4.5 else 1)" \
        || e2e_fail "$what: contrast $ratio:1 only"
    case $ground in
        light) python3 -c "import sys; sys.exit(0 if float('$lum') > 0.5 else 1)" \
                   || e2e_fail "$what: not on a light ground" ;;
        dark) python3 -c "import sys; sys.exit(0 if float('$lum') < 0.1 else 1)" \
                  || e2e_fail "$what: not on a dark ground: the desktop's scheme is not applied" ;;
    esac
}

# check_client WHAT SHOT WINDOW X1 Y1 X2 Y2: a text of a bench's client area, in twips.
check_client() {
    e2e_window_origin "$3"
    local x=$((E2E_WX + E2E_CX + $4 / 15)) y=$((E2E_WY + E2E_CY + $5 / 15))
    check_area "$1" light "$2" "$x" "$y" $((($6 - $4) / 15)) $((($7 - $5) / 15))
}

# check_as_plain WHAT SHOT WINDOW HEIGHT NAME: the top HEIGHT pixels of a window's inside (all of
# it with 0), cut from the screenshot as NAME under the desktop's name; on the plain desktop it is
# kept for the others, which must equal it pixel for pixel.
check_as_plain() {
    local info x y w h crop="$E2E_ART/$desktop-$5.png" differing
    info=$(xwininfo -id "$3")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    [ "$4" -gt 0 ] && h=$4
    convert "$2" -crop "${w}x${h}+$x+$y" +repage "$crop"
    [ "$desktop" = plain ] && return 0
    differing=$(compare -metric AE "$crop" "$E2E_ART/plain-$5.png" "${crop%.png}-diff.png" 2>&1 || true)
    echo "$1: $differing pixels differ from the plain desktop's"
    [ "$differing" = 0 ] || e2e_fail "$1: $differing pixels differ from the plain desktop's (${crop%.png}-diff.png)"
    rm "${crop%.png}-diff.png"
}

# start_up TITLE PROMPT_LEFT BENCH CODE: the start-up window in the benches' look, a rejected
# code's message box in the desktop's colours, then the bench opened with the code.
start_up() {
    local password warning size shots="$desktop-$3"
    password=$(e2e_wait_window "$1")
    sleep 0.5 # drawn
    e2e_screenshot "$shots-start-up.png"
    e2e_window_origin "$password"
    check_area "start-up prompt" light "$E2E_ART/$shots-start-up.png" \
        $((E2E_WX + $2 / 15)) $((E2E_WY + 8)) 200 25
    # Above the code box, whose cursor blinks.
    check_as_plain "start-up prompt" "$E2E_ART/$shots-start-up.png" "$password" 38 "$3-prompt"
    e2e_type "$password" "100"
    e2e_key "$password" Return
    warning=$(e2e_wait_window "Внимание!")
    sleep 0.5
    e2e_screenshot "$shots-message.png"
    e2e_window_origin "$warning"
    size=$(xwininfo -id "$warning" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    # shellcheck disable=SC2086
    check_area "message box" "$desktop_ground" "$E2E_ART/$shots-message.png" "$E2E_WX" "$E2E_WY" $size
    e2e_key "$warning" Return
    e2e_wait_gone "$warning"
    e2e_type "$password" "$4"
    e2e_key "$password" Return
    bench=$(e2e_wait_window "$1" "$password")
    e2e_wait_gone "$password"
    e2e_client_origin "$bench"
    sleep 0.5
}

# file_menu BENCH: the first menu of the bar, its title in the benches' look, its pop-up in the
# desktop's colours; then its last item, the exit, which ends the program.
file_menu() {
    local shot="$E2E_ART/$desktop-$1-bench.png"
    e2e_window_origin "$bench"
    check_area "menu title" light "$shot" $((E2E_WX + 4)) $((E2E_WY + 2)) 30 $((E2E_CY - 4))
    e2e_click "$bench" 20 $((E2E_CY / 2))
    sleep 0.7
    e2e_screenshot "$desktop-$1-menu.png"
    check_area "pop-up menu" "$desktop_ground" "$E2E_ART/$desktop-$1-menu.png" \
        $((E2E_WX + 10)) $((E2E_WY + E2E_CY + 4)) 120 40
    xdotool key Up Return # the last item: "Выход"
    e2e_wait_ended
}

wire_run() {
    e2e_launch "$wirebench"
    start_up "Исследование металлов и сплавов" 240 wire 5
    e2e_screenshot "$desktop-wire-bench.png"
    local shot="$E2E_ART/$desktop-wire-bench.png"
    check_client "instrument's name" "$shot" "$bench" 2400 2040 3495 2400
    check_client "frame caption" "$shot" "$bench" 480 3360 2400 3555
    check_client "diameter's label" "$shot" "$bench" 720 3810 2100 4050
    check_client "diameter's box" "$shot" "$bench" 2220 3780 3075 3975
    check_client "table's title" "$shot" "$bench" 480 5760 2115 5970
    check_client "record button" "$shot" "$bench" 4200 6420 5175 6675
    check_as_plain "wire bench" "$shot" "$bench" 0 wire-window
    file_menu wire
}

diel_run() {
    e2e_launch "$dielbench"
    start_up "Электропроводность твердых диэлектриков" 360 diel 1
    e2e_screenshot "$desktop-diel-bench.png"
    local shot="$E2E_ART/$desktop-diel-bench.png"
    check_client "instrument's name" "$shot" "$bench" 2280 2040 3975 2400
    check_client "frame caption" "$shot" "$bench" 3480 3360 5400 3555
    check_client "area's label" "$shot" "$bench" 3555 4080 5400 4290
    check_client "table's title" "$shot" "$bench" 480 5760 2115 5970
    check_client "record button" "$shot" "$bench" 4200 6420 5175 6675
    check_as_plain "dielectric bench" "$shot" "$bench" 0 diel-window
    file_menu diel
}

for desktop in plain darker sheet adwaita; do
    desktop_ground=dark
    [ "$desktop" = plain ] && desktop_ground=light
    use_desktop "$desktop"
    echo "== wirebench, $desktop desktop"
    wire_run
    echo "== dielbench, $desktop desktop"
    diel_run
done
e2e_pass
