#!/usr/bin/env bash
# End-to-end run of the real program on a virtual X display: start it, open the graph
# window with "GRAPH3D", check the chart's colours on the screen, turn the chart with a
# drag in "rotate" mode, open the copy window with "Copie image", copy its picture with
# Ctrl+C and read the X clipboard back as a PNG of the picture's size, then close the copy
# window, the graph window and the launcher. Each window is found by its exact caption
# in the title bar (_NET_WM_NAME), in whatever locale the test runs.
#   e2e_program.sh PROGRAM WINDOW-CLOSE-HELPER
# Exits 77 (skipped) when Xvfb is not installed.
set -euo pipefail
. "$(dirname "$0")/x11_harness.sh"

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi
x11_run_on_virtual_display "$0" "$@"
x11_require xdotool xprop import convert compare identify xclip

# On stderr, so that a failure inside $(...) is seen too.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$X11_WORK/stderr" ]; then
        cat "$X11_WORK/stderr" >&2
    fi
    exit 1
}

# The id of the window captioned exactly $1; fails with the captions the program shows.
window() {
    x11_wait_window "$1" && return 0
    local shown=() id
    for id in $(x11_program_windows); do
        shown+=("\"$(x11_caption "$id")\"")
    done
    fail "no window captioned \"$1\"; the program shows ${shown[*]:-no window}"
}

# How many pixels of the screen rectangle (x y w h) have the colour #RRGGBB.
count_colour() {
    import -window root -crop "$3x$4+$1+$2" +repage "$X11_WORK/shot.png"
    convert "$X11_WORK/shot.png" -format %c histogram:info:- |
        awk -v c="$5" 'toupper($0) ~ c { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

x11_start "$1" "$2"

LAUNCHER=$(window "$LAUNCHER_CAPTION")
x11_click "$LAUNCHER" "${GRAPH3D_BUTTON[@]}"

GRAPH=$(window "$GRAPH_CAPTION")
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
[ "$strip" -lt 2000 ] || fail "the strip is white"
echo "top $top, walls $wall1 / $wall2 pixels"
import -window root -crop "${CW}x${CH}+$CX+$CY" +repage "$X11_WORK/before.png"

x11_click "$GRAPH" "${ROTATE_ITEM[@]}"
sleep 0.2
xdotool mousemove --window "$GRAPH" 300 250 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$GRAPH" $((300 + step * 12)) $((250 + step * 2))
    sleep 0.03
done
xdotool mouseup 1
sleep 0.5
import -window root -crop "${CW}x${CH}+$CX+$CY" +repage "$X11_WORK/after.png"
changed=$(compare -metric AE "$X11_WORK/before.png" "$X11_WORK/after.png" null: 2>&1 || true)
echo "pixels changed by the drag: $changed"
[ "${changed%%.*}" -gt 5000 ] || fail "the drag did not turn the chart"
top=$(count_colour $CX $CY $CW $CH '#F7A222')
[ "$top" -gt 2000 ] || fail "after the drag the top faces show on only $top pixels"

x11_click "$GRAPH" "${COPY_IMAGE_BUTTON[@]}"
COPY=$(window "$COPY_CAPTION")
eval "$(xdotool getwindowgeometry --shell "$COPY")"
copied=0
for _ in $(seq 50); do
    copied=$(count_colour "$X" "$Y" "$WIDTH" "$HEIGHT" '#F7A222')
    [ "$copied" -gt 2000 ] && break
    sleep 0.1
done
[ "$copied" -gt 2000 ] || fail "the copy window shows the top faces on only $copied pixels"
echo "captions: \"$LAUNCHER_CAPTION\", \"$GRAPH_CAPTION\", \"$COPY_CAPTION\""

# Ctrl+C in the copy window: the clipboard holds the picture, which the program hands
# over as PNG to any client that asks; the copy has the chart's size.
xdotool windowfocus --sync "$COPY"
xdotool key --clearmodifiers ctrl+c
clip=
for _ in $(seq 50); do
    if timeout 5 xclip -selection clipboard -t image/png -o >"$X11_WORK/clip.png" 2>/dev/null &&
        clip=$(identify -format '%m %wx%h' "$X11_WORK/clip.png" 2>/dev/null) && [ -n "$clip" ]; then
        break
    fi
    clip=
    sleep 0.1
done
[ "$clip" = "PNG ${CW}x${CH}" ] || fail "the clipboard holds '${clip:-nothing}', not a PNG of ${CW}x${CH}"
echo "clipboard: $clip"

x11_close "$COPY"
x11_wait_gone "$COPY_CAPTION" || fail "the copy window did not close"
x11_close "$GRAPH"
x11_wait_gone "$GRAPH_CAPTION" || fail "the graph window did not close"
x11_close "$LAUNCHER"
x11_wait_end || fail "the program did not end when the launcher closed"
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
echo "PASS"
