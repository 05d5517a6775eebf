#!/usr/bin/env bash
# The real program on a Wayland compositor: weston (its X11 backend inside a virtual X
# display, so that xdotool moves the pointer and types into it) runs the program on Qt's
# Wayland platform with no X display of its own. A session: the launcher, "GRAPH3D", a
# drag in "rotate" mode, "Copie image", "SAVE AS BITMAP" into a file, the copy and graph
# windows closed from their title bars, the launcher closed; exit status 0 and nothing on
# stderr. Windows are found by their title in weston's scene graph.
#   wayland_session.sh PROGRAM
# Exits 77 (skipped) when weston or xvfb-run is missing or weston cannot start.
set -euo pipefail
. "$(dirname "$0")/x11_harness.sh"

for tool in weston weston-debug xvfb-run; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
x11_run_on_virtual_display "$0" "$@"
x11_require xdotool import convert compare
export LC_ALL=C.UTF-8 # the scene graph's titles are UTF-8 bytes

PROGRAM=$1
WORK=$(mktemp -d)
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET=g3d-wayland-$$
WESTON_PID=
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$WORK/stderr" ] && cat "$WORK/stderr" >&2
    exit 1
}

weston --backend=x11-backend.so --use-pixman --width=1200 --height=900 --socket=$SOCKET \
    --idle-time=0 --no-config --debug >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$SOCKET" ]; then
    cat "$WORK/weston.log"
    echo "weston did not start: skipped"
    exit 77
fi
export WAYLAND_DISPLAY=$SOCKET

# "X Y" of the top-left corner of the client area (the opaque part of the surface; Qt
# draws the title bar around it) of the top-level window titled exactly $1, once the
# compositor has placed it (the same twice in a row), waiting up to 10 seconds; fails
# when none appears.
client_origin() {
    local title=$1 at last=
    for _ in $(seq 50); do
        at=$(timeout 2 weston-debug scene-graph 2>/dev/null | awk -v t="top-level window '$title' of" '
            index($0, t) { found = 1; next }
            found && /opaque: \(/ { gsub(/[(),]/, " "); print $2, $3; exit }
            found && /View [0-9]/ { found = 0 }') || true
        if [ -n "$at" ] && [ "$at" = "$last" ]; then
            echo "$at"
            return 0
        fi
        last=$at
        sleep 0.2
    done
    fail "no window titled \"$title\""
}
# The right and top edges of the surface (title bar included) of the window titled $1.
surface_top_right() {
    timeout 2 weston-debug scene-graph 2>/dev/null | awk -v t="top-level window '$1' of" '
        index($0, t) { found = 1; next }
        found && /position: \(/ { gsub(/[(),>-]/, " "); print $4, $3; exit }'
}
gone() {
    for _ in $(seq 100); do
        shown "$1" || return 0
        sleep 0.1
    done
    fail "the window \"$1\" did not close"
}
# Whether a window titled $1 is on the screen.
shown() { timeout 2 weston-debug scene-graph 2>/dev/null | grep -qF "top-level window '$1' of"; }
# The pointer moves first and rests, so that the window under it has it before the click.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.2
}
# Closes the window titled $1 with the close button of its title bar (Qt's own decoration:
# an 18-pixel button 8 pixels from the right edge, centred in the 30-pixel bar).
close_window() {
    read -r right top < <(surface_top_right "$1")
    click $((right - 3 - 8 - 9)) $((top + 15))
    gone "$1"
}
# How many pixels of the screen rectangle (x y w h) have the colour #RRGGBB.
count_colour() {
    import -window root -crop "$3x$4+$1+$2" +repage "$WORK/shot.png"
    convert "$WORK/shot.png" -format %c histogram:info:- |
        awk -v c="$5" 'toupper($0) ~ c { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

env -u DISPLAY QT_QPA_PLATFORM=wayland "$PROGRAM" 2>"$WORK/stderr" &
APP_PID=$!

read -r LX LY < <(client_origin "$LAUNCHER_CAPTION")
# The compositor maps a new window with a short animation; a click during it may be lost.
for _ in 1 2 3; do
    click $((LX + GRAPH3D_BUTTON[0])) $((LY + GRAPH3D_BUTTON[1]))
    for _ in $(seq 20); do
        shown "$GRAPH_CAPTION" && break 2
        sleep 0.1
    done
done

read -r GX GY < <(client_origin "$GRAPH_CAPTION")
CY=$((GY + 73))
top=0
for _ in $(seq 50); do
    top=$(count_colour "$GX" "$CY" 709 460 '#F7A222')
    [ "$top" -gt 2000 ] && break
    sleep 0.1
done
[ "$top" -gt 2000 ] || fail "top-face colour on only $top pixels of the chart"
import -window root -crop "709x460+$GX+$CY" +repage "$WORK/before.png"

click $((GX + ROTATE_ITEM[0])) $((GY + ROTATE_ITEM[1]))
xdotool mousemove $((GX + 300)) $((GY + 250)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((GX + 300 + step * 12)) $((GY + 250 + step * 2))
    sleep 0.03
done
xdotool mouseup 1
sleep 0.5
import -window root -crop "709x460+$GX+$CY" +repage "$WORK/after.png"
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
echo "pixels changed by the drag: $changed"
[ "${changed%%.*}" -gt 5000 ] || fail "the drag did not turn the chart"

click $((GX + COPY_IMAGE_BUTTON[0])) $((GY + COPY_IMAGE_BUTTON[1]))
read -r KX KY < <(client_origin "$COPY_CAPTION")
copied=0
for _ in $(seq 50); do
    copied=$(count_colour "$KX" "$((KY + 41))" 709 460 '#F7A222')
    [ "$copied" -gt 2000 ] && break
    sleep 0.1
done
[ "$copied" -gt 2000 ] || fail "the copy window shows the top faces on only $copied pixels"

# "SAVE AS BITMAP" (40, 8, 145 x 25); the dialog opens with the focus on the file name.
click $((KX + 112)) $((KY + 20))
sleep 1
xdotool type --delay 20 "$WORK/chart"
xdotool key Return
for _ in $(seq 50); do
    [ -s "$WORK/chart.bmp" ] && break
    sleep 0.1
done
[ -s "$WORK/chart.bmp" ] || fail "no chart.bmp was saved"
size=$(identify -format '%wx%h' "$WORK/chart.bmp")
[ "$size" = 709x460 ] || fail "the saved picture is $size"
echo "saved chart.bmp, $size"

close_window "$COPY_CAPTION"
close_window "$GRAPH_CAPTION"
close_window "$LAUNCHER_CAPTION"
for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end when the launcher closed"
status=0
wait "$APP_PID" || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if [ -s "$WORK/stderr" ]; then
    fail "the program wrote on stderr"
fi
echo "PASS"
