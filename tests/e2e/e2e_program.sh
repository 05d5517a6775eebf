#!/usr/bin/env bash
# End-to-end run of the real program on a virtual X display: start it, open the graph
# window with "GRAPH3D", check the chart's colours on the screen, turn the chart with a
# drag in "rotate" mode, then close the graph window and the launcher.
#   e2e_program.sh PROGRAM WINDOW-CLOSE-HELPER
# Exits 77 (skipped) when xvfb-run is not installed.
set -euo pipefail

PROGRAM=$1
CLOSE=$2

if [ "${1:-}" != "--inner" ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is not installed: skipped"
        exit 77
    fi
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$PROGRAM" "$CLOSE"
fi
PROGRAM=$2
CLOSE=$3
for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

WORK=$(mktemp -d)
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The id of the window whose title matches $1, waiting up to 10 s.
wait_window() {
    timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1
}

# How many pixels of the screen rectangle (x y w h) have the colour #RRGGBB.
count_colour() {
    import -window root -crop "$3x$4+$1+$2" +repage "$WORK/shot.png"
    convert "$WORK/shot.png" -format %c histogram:info:- |
        awk -v c="$5" 'toupper($0) ~ c { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

"$PROGRAM" &
APP_PID=$!

LAUNCHER=$(wait_window '^Formprinc$') || fail "the launcher did not appear"
xdotool mousemove --window "$LAUNCHER" 380 28 click 1

GRAPH=$(wait_window "^Graphique3D : temperature d'ébullition$") || fail "no graph window"
eval "$(xdotool getwindowgeometry --shell "$GRAPH")"
GX=$X
GY=$Y
# The chart lies below the 73-pixel strip.
CX=$GX
CY=$((GY + 73))
CW=709
CH=460

# Wait for the first full frame: the top faces in their colour.
top=0
for _ in $(seq 50); do
    top=$(count_colour $CX $CY $CW $CH '#F7A222')
    [ "$top" -gt 2000 ] && break
    sleep 0.1
done
[ "$top" -gt 2000 ] || fail "top-face colour RGB(247,162,34) on only $top pixels"
wall1=$(count_colour $CX $CY $CW $CH '#50ABC9')
wall2=$(count_colour $CX $CY $CW $CH '#4F96CA')
[ "$wall1" -gt 2000 ] || fail "wall colour RGB(80,171,201) on only $wall1 pixels"
[ "$wall2" -gt 500 ] || fail "wall colour RGB(79,150,202) on only $wall2 pixels"
# The strip keeps the button-face colour, not the chart's white.
strip=$(count_colour $GX $GY 709 20 '#FFFFFF')
echo "top $top, walls $wall1 / $wall2 pixels"
import -window root -crop "${CW}x${CH}+$CX+$CY" +repage "$WORK/before.png"

# "rotate" is the second of the four items of "Action" (408, 0, 289 x 33 in the strip).
xdotool mousemove --window "$GRAPH" 492 22 click 1
sleep 0.2
xdotool mousemove --window "$GRAPH" 300 250 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$GRAPH" $((300 + step * 12)) $((250 + step * 2))
    sleep 0.03
done
xdotool mouseup 1
sleep 0.5
import -window root -crop "${CW}x${CH}+$CX+$CY" +repage "$WORK/after.png"
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
echo "pixels changed by the drag: $changed"
[ "${changed%%.*}" -gt 5000 ] || fail "the drag did not turn the chart"
top=$(count_colour $CX $CY $CW $CH '#F7A222')
[ "$top" -gt 2000 ] || fail "after the drag the top faces show on only $top pixels"

"$CLOSE" "$GRAPH"
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Graphique3D" >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Graphique3D" >/dev/null && fail "the graph window did not close"

"$CLOSE" "$LAUNCHER"
for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end when the launcher closed"
wait "$APP_PID" || fail "the program ended with status $?"
APP_PID=
[ "$strip" -lt 2000 ] || fail "the strip is white"
echo "PASS"
