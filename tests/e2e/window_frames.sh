#!/usr/bin/env bash
# Every window of the real program inside its screen, as the window manager sees it. On a
# virtual screen of WxH pixels at the scale factor SCALE (a whole or a decimal number,
# "2", "1.5"), framed by openbox, the launcher,
# the graph window ("GRAPH3D"), the colour dialog ("Fond"), the copy window ("Copie
# image") and the save dialog ("SAVE AS BITMAP") are opened in turn. Each one's frame
# (its client rectangle from xwininfo grown by _NET_FRAME_EXTENTS) must lie inside the
# work area (_NET_WORKAREA), and each modal window must name its opener in
# WM_TRANSIENT_FOR. On an axis where a window's layout fits, the window keeps its layout
# size and its place (the launcher's design position, the others centred); where it does
# not, its frame spans the work area. Then every window is closed: exit status 0, nothing
# on stderr.
# With PANEL, the window manager keeps PANEL device pixels at the top of the screen for a
# panel, as desktops with a top bar do, so that the work area does not start at 0; Qt's
# own dialogs must then still be centred on their opener where they fit.
#   window_frames.sh PROGRAM WINDOW-CLOSE-HELPER WxH SCALE [PANEL]
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail
. "$(dirname "$0")/x11_harness.sh"

for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
x11_require xdotool xprop xwininfo
export LC_ALL=C.UTF-8 # captions are compared as UTF-8 bytes

PROGRAM=$1
CLOSE_HELPER=$2
SCREEN=$3
SCALE=$4
PANEL=${5:-0}

fail() {
    echo "FAIL ($SCREEN at scale $SCALE): $*" >&2
    if [ -s "$X11_WORK/stderr" ]; then
        cat "$X11_WORK/stderr" >&2
    fi
    exit 1
}

# Whether the $1 seconds from $2 (a moment of $SECONDS) have passed.
expired() { [ $((SECONDS - $2)) -ge "$1" ]; }

# The id of the program's window captioned exactly $1.
window() {
    x11_wait_window "$1" 30 || fail "no window captioned \"$1\""
}

# $1 logical pixels in device pixels, rounded to the nearest.
scaled() {
    awk -v n="$1" -v s="$SCALE" 'BEGIN { v = n * s; printf "%d\n", v < 0 ? -int(-v + 0.5) : int(v + 0.5) }'
}
# How many device pixels a logical pixel may take: the scale rounded up.
PIXEL=$(awk -v s="$SCALE" 'BEGIN { p = int(s); if (p < s) p++; print p }')
# At a decimal scale a size in device pixels may round either way.
case $SCALE in
    *.*) ROUNDING=1 ;;
    *) ROUNDING=0 ;;
esac

# Clicks at the logical point ($2, $3) of window $1.
click() {
    x11_click "$1" "$(scaled "$2")" "$(scaled "$3")"
}

# "X Y W H CW CH" of window $1 in device pixels: its frame rectangle and its client's size,
# once the window manager has framed it and it has come to rest (the same three times in
# a row: the program fits a window again once its frame is known), waiting up to 30 seconds.
geometry() {
    local id=$1 now last="" same=0 extents start=$SECONDS
    until expired 30 "$start"; do
        now=
        extents=$(xprop -id "$id" -notype _NET_FRAME_EXTENTS 2>/dev/null |
            sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,)
        if [ -n "$extents" ]; then
            now=$(xwininfo -id "$id" 2>/dev/null | awk -v e="$extents" '
                /Absolute upper-left X:/ { x = $NF }
                /Absolute upper-left Y:/ { y = $NF }
                /^ *Width:/ { w = $NF }
                /^ *Height:/ { h = $NF }
                END {
                    split(e, m, " ") # left, right, top, bottom
                    print x - m[1], y - m[3], w + m[1] + m[2], h + m[3] + m[4], w, h
                }')
        fi
        if [ -n "$now" ] && [ "$now" = "$last" ]; then
            same=$((same + 1))
            if [ "$same" -ge 2 ]; then
                echo "$now"
                return 0
            fi
        else
            same=0
        fi
        last=$now
        sleep 0.15
    done
    fail "window $id has no frame that stays: last seen \"$last\""
}

# The window that window $1 names as its transient parent, in decimal, or nothing.
transient_for() {
    local hex
    hex=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$hex" ] && printf '%d\n' "$hex"
    return 0
}

# One axis of a window: check_axis WHAT FRAME-POS FRAME-SIZE CLIENT-SIZE AREA-POS AREA-SIZE
#   LAYOUT-SIZE PLACE ABOVE, where LAYOUT-SIZE is the design's client size in logical
#   pixels (0 for Qt's own dialogs, whose size is theirs), PLACE the logical position of
#   the frame in the design or "centred", and ABOVE how many logical pixels a centred
#   frame's middle may lie before the area's.
check_axis() {
    local what=$1 pos=$2 size=$3 client=$4 lo=$5 room=$6 layout=$7 place=$8 above=$9
    [ "$pos" -ge "$lo" ] && [ $((pos + size)) -le $((lo + room)) ] ||
        fail "$what: the frame [$pos, $((pos + size))) leaves the work area [$lo, $((lo + room)))"
    [ "$layout" -eq 0 ] && return 0
    local margins=$((size - client)) want
    want=$(scaled "$layout")
    if [ $((want + margins)) -le "$room" ]; then
        [ $((client - want)) -le "$ROUNDING" ] && [ $((want - client)) -le "$ROUNDING" ] ||
            fail "$what: $client pixels, not the layout's $want"
        if [ "$place" = centred ]; then
            # Within a logical pixel of the middle, or up to ABOVE before it. Twice the
            # offsets, to stay in integers.
            local off=$((2 * lo + room - 2 * pos - size)) high round=$((2 * ROUNDING * PIXEL))
            high=$(scaled $((2 * (above + 1))))
            [ "$off" -ge $((-2 * PIXEL - round)) ] && [ "$off" -le $((high + round)) ] ||
                fail "$what: the frame at $pos, $size pixels, is not centred in [$lo, $((lo + room)))"
        else
            # The design's place is on the screen, which starts at 0; a frame that would
            # leave the area there moves in by the least amount.
            local at slack=$((ROUNDING * PIXEL))
            at=$(scaled "$place")
            if [ $((at + size)) -gt $((lo + room)) ]; then
                at=$((lo + room - size))
                slack=$PIXEL # moved in logical pixels
            fi
            [ "$at" -lt "$lo" ] && at=$lo
            [ $((pos - at)) -le "$slack" ] && [ $((at - pos)) -le "$slack" ] ||
                fail "$what: the frame at $pos, not at the design's $at"
        fi
    else
        # Shrunk to the whole area, within a logical pixel (at a decimal scale, within a
        # logical pixel of each edge).
        [ "$size" -ge $((room - PIXEL * (1 + 2 * ROUNDING))) ] ||
            fail "$what: a frame of $size pixels where the layout does not fit in $room"
    fi
}

declare -A FRAMES=()

# check_window NAME ID OPENER LAYOUT-W LAYOUT-H PLACE-X PLACE-Y: the frame of window ID
# inside the work area, its transient parent OPENER (or none when OPENER is empty), and
# its layout kept on each axis where it fits (at a decimal scale, within a device pixel, and
# a logical one of the area's edge). Keeps its frame, "X Y W H", in FRAMES[ID].
# On a loaded machine the window manager's frame and the program's fitting of the window
# to it may come after a pause longer than the one that ends geometry: the checks are
# tried again on the window's next rest, up to 30 seconds, and the last try says what is
# wrong.
check_window() {
    local start=$SECONDS
    until expired 30 "$start"; do
        (check_window_once "$@") >/dev/null 2>&1 && break
        sleep 0.3
    done
    check_window_once "$@"
}
check_window_once() {
    local name=$1 id=$2 opener=$3 x y w h cw ch parent
    read -r x y w h cw ch < <(geometry "$id")
    echo "$name: frame ${w}x$h+$x+$y, client ${cw}x$ch"
    FRAMES[$id]="$x $y $w $h"
    check_axis "$name, across" "$x" "$w" "$cw" "$AX" "$AW" "$4" "$6" 0
    # Qt centres a dialog 40 logical pixels higher, the room it keeps for a title bar.
    check_axis "$name, down" "$y" "$h" "$ch" "$AY" "$AH" "$5" "$7" 40
    parent=$(transient_for "$id")
    [ "$parent" = "$opener" ] ||
        fail "$name: WM_TRANSIENT_FOR is \"$parent\", not its opener \"$opener\""
}

# check_centred_on NAME ID OPENER: the window manager centres Qt's own dialogs on their
# opener, a little higher (it centres the client, which lies below the title bar): the
# middle of the dialog's frame within two logical pixels of the opener's across, and down
# up to 40 logical pixels above it, on each axis where the centred frame lies inside the
# work area (elsewhere the window manager moves it in). Both frames are the ones that
# check_window kept.
check_centred_on() {
    local name=$1 x y w h ox oy ow oh want
    read -r x y w h <<<"${FRAMES[$2]}"
    read -r ox oy ow oh <<<"${FRAMES[$3]}"
    # Twice the centred frame's place, to stay in integers.
    want=$((2 * ox + ow - w))
    if [ "$want" -ge $((2 * AX)) ] && [ $((want + 2 * w)) -le $((2 * (AX + AW))) ]; then
        [ $((2 * x - want)) -ge $((-4 * PIXEL)) ] && [ $((2 * x - want)) -le $((4 * PIXEL)) ] ||
            fail "$name: the frame at x $x, $w pixels, is not centred on its opener's [$ox, $((ox + ow)))"
    fi
    want=$((2 * oy + oh - h))
    if [ "$want" -ge $((2 * AY)) ] && [ $((want + 2 * h)) -le $((2 * (AY + AH))) ]; then
        [ $((want - 2 * y)) -ge $((-2 * PIXEL)) ] && [ $((want - 2 * y)) -le $((2 * 41 * PIXEL)) ] ||
            fail "$name: the frame at y $y, $h pixels, is not centred on its opener's [$oy, $((oy + oh)))"
    fi
}

# close NAME ID CAPTION: closes the window as its title bar's close button does.
close() {
    x11_close "$2"
    x11_wait_gone "$3" 30 || fail "the $1 did not close"
}

x11_start_display "$SCREEN"
if [ "$PANEL" -gt 0 ]; then
    # openbox reads $XDG_CONFIG_HOME/openbox/rc.xml before the system's.
    mkdir -p "$X11_WORK/config/openbox"
    sed "/<margins>/,/<\/margins>/s|<top>[0-9]*</top>|<top>$PANEL</top>|" /etc/xdg/openbox/rc.xml \
        >"$X11_WORK/config/openbox/rc.xml"
fi
x11_start_window_manager
read -r AX AY AW AH _ < <(xprop -root -notype _NET_WORKAREA | sed 's/^[^=]*= //' | tr -d ,)
echo "screen $SCREEN at scale $SCALE, work area ${AW}x$AH+$AX+$AY"
[ "$AY" -eq "$PANEL" ] || fail "the work area starts at $AY, not below the panel's $PANEL pixels"

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$SCALE
export XDG_RUNTIME_DIR=$X11_WORK/runtime XDG_CONFIG_HOME=$X11_WORK/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
x11_start "$PROGRAM" "$CLOSE_HELPER"

LAUNCHER=$(window "$LAUNCHER_CAPTION")
check_window launcher "$LAUNCHER" "" 438 67 231 117

click "$LAUNCHER" "${GRAPH3D_BUTTON[@]}"
GRAPH=$(window "$GRAPH_CAPTION")
check_window "graph window" "$GRAPH" "$LAUNCHER" 709 533 centred centred

click "$GRAPH" "${FOND_SWATCH[@]}"
COLOR=$(window "$COLOR_DIALOG_CAPTION")
check_window "colour dialog" "$COLOR" "$GRAPH" 0 0 - -
check_centred_on "colour dialog" "$COLOR" "$GRAPH"
close "colour dialog" "$COLOR" "$COLOR_DIALOG_CAPTION"

click "$GRAPH" "${COPY_IMAGE_BUTTON[@]}"
COPY=$(window "$COPY_CAPTION")
check_window "copy window" "$COPY" "$GRAPH" 732 528 centred centred

click "$COPY" "${SAVE_BUTTON[@]}"
SAVE=$(window "$SAVE_DIALOG_CAPTION")
check_window "save dialog" "$SAVE" "$COPY" 0 0 - -
check_centred_on "save dialog" "$SAVE" "$COPY"
close "save dialog" "$SAVE" "$SAVE_DIALOG_CAPTION"

close "copy window" "$COPY" "$COPY_CAPTION"
close "graph window" "$GRAPH" "$GRAPH_CAPTION"
x11_close "$LAUNCHER"
x11_wait_end 30 || fail "the program did not end when the launcher closed"
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
[ -s "$X11_WORK/stderr" ] && fail "the program wrote on stderr"
echo "PASS"
