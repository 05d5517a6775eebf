#!/usr/bin/env bash
# The real program on a Wayland compositor: weston (its X11 backend inside a virtual X
# display of the run's own, so that xdotool moves the pointer and types into it) runs the
# program on Qt's Wayland platform with no X display of its own. A session: the launcher,
# "GRAPH3D", a drag in "rotate" mode, the chart's menu from the Menu key with the current
# element at the bottom of the window (all of it on the screen, its last entry reached),
# "Copie image", "SAVE AS BITMAP" into a file, the copy window closed by Ctrl+W and the
# graph window from its title bar, the launcher closed; exit status 0 and nothing on
# stderr. Windows and weston's pointer are found in weston's scene graph.
#   wayland_session.sh PROGRAM
# Exits 77 (skipped) when weston or Xvfb is missing or weston cannot start.
#
# Every wait is on what it checks (a window in the scene graph, the pointer where it was
# sent, the chart's colours on the screen, a file) and bounded in seconds, not in rounds,
# with limits generous enough for a sanitized build on a loaded machine.
#
# Each run has its own X display, runtime folder and Wayland socket, so that runs in
# parallel never meet. Weston runs without its panel (whose terminal launcher would catch
# a stray click), animations, screen lock or on-screen keyboard.
set -euo pipefail
. "$(dirname "$0")/x11_harness.sh"

for tool in weston weston-debug Xvfb; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
x11_require xdotool import convert compare identify
export LC_ALL=C.UTF-8 # the scene graph's titles are UTF-8 bytes

# Qt 6.4's Wayland client (Debian 12's) dispatches the windows' frame callbacks on a
# thread of its own, and a window hidden on the main thread at that moment (a menu, a
# tooltip, a dialog) releases its callback a second time. On a loaded machine that
# happens now and then, in Qt's "WaylandEventThr" thread, whatever the program does: the
# program aborts on libwayland's assertion "wl_proxy_unref: Assertion `proxy->refcount >
# 0' failed", or, the other way round, the surface's proxy is never freed and the
# sanitized build reports it as a leak from QWaylandDisplay::createSurface. A session
# that ends in one of those two, and in nothing else, is run once more, and says so.
qt_frame_race() {
    if grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$1"; then
        return 0
    fi
    grep -q "ERROR: LeakSanitizer: detected memory leaks" "$1" || return 1
    grep -q "ERROR: AddressSanitizer\|runtime error:" "$1" && return 1
    # Every leak's stack goes through the surface's creation.
    awk '/^(Direct|Indirect) leak of/ { n++; inside = 1 }
        inside && /QtWaylandClient::QWaylandDisplay::createSurface/ { hit[n] = 1 }
        /^$/ { inside = 0 }
        END { if (n == 0) exit 1; for (i = 1; i <= n; i++) if (!hit[i]) exit 1 }' "$1"
}
if [ -z "${G3D_WAYLAND_SESSION:-}" ]; then
    log=$(mktemp)
    for attempt in 1 2; do
        status=0
        G3D_WAYLAND_SESSION=$attempt "$0" "$@" 2>"$log" || status=$?
        cat "$log" >&2
        if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ "$attempt" -eq 1 ] && qt_frame_race "$log"; then
            echo "the session ended on Qt's frame callback race (Qt 6.4's Wayland client, not the program): once more"
            continue
        fi
        break
    done
    rm -f "$log"
    exit "$status"
fi

PROGRAM=$1
# Weston's output, inside the larger X screen: the pointer can leave it.
OUTPUT_W=1200
OUTPUT_H=900
x11_start_display 1280x1024
WORK=$X11_WORK
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET=wayland-g3d
WESTON_PID=
cleanup() {
    if [ -n "${APP_PID:-}" ]; then
        kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
        APP_PID=
    fi
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null || true
    fi
    x11_cleanup
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$WORK/stderr" ] && cat "$WORK/stderr" >&2
    exit 1
}
# Fails at once when the program has ended: a wait for one of its windows would be in vain.
running() {
    [ -z "${APP_PID:-}" ] || kill -0 "$APP_PID" 2>/dev/null || fail "the program ended while $1"
}

scene() { timeout 10 weston-debug scene-graph 2>/dev/null || true; }
# Whether the $1 seconds from $2 (a moment of $SECONDS) have passed.
expired() { [ $((SECONDS - $2)) -ge "$1" ]; }

cat >"$WORK/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
allow-zap=false
[input-method]
path=
EOF
weston --backend=x11-backend.so --use-pixman --width=$OUTPUT_W --height=$OUTPUT_H \
    --socket=$SOCKET --config="$WORK/weston.ini" --debug >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
export WAYLAND_DISPLAY=$SOCKET
# Ready once its shell has put up the background. A weston that ends cannot start here
# (skipped); one that runs and is not ready within a minute fails the run.
ready=
start=$SECONDS
until expired 60 "$start"; do
    if [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && scene | grep -q "background for output"; then
        ready=1
        break
    fi
    if ! kill -0 "$WESTON_PID" 2>/dev/null; then
        cat "$WORK/weston.log"
        echo "weston did not start: skipped"
        exit 77
    fi
    sleep 0.1
done
if [ -z "$ready" ]; then
    cat "$WORK/weston.log" >&2
    fail "weston runs but put up no background in 60 seconds"
fi

# "X Y" of weston's pointer: the top-left corner of the cursor's view, which lies a
# cursor's hot spot above and left of it.
cursor_view() {
    scene | awk '/role wl_pointer-cursor/ { found = 1; next }
        found && /position: \(/ { gsub(/[(),>-]/, " "); print $2, $3; exit }'
}
# Moves the pointer to ($1, $2) and waits until weston's pointer is there too.
point() {
    local x y start=$SECONDS
    xdotool mousemove "$1" "$2"
    until expired 20 "$start"; do
        read -r x y < <(cursor_view) || true
        if [ -n "$x" ] && [ "$x" -le "$1" ] && [ "$x" -gt $(($1 - 64)) ] &&
            [ "$y" -le "$2" ] && [ "$y" -gt $(($2 - 64)) ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "weston's pointer is at the cursor view ${x:-?},${y:-?}, not at $1,$2"
}
# Weston's X11 backend moves its pointer by the X pointer's motions from where the X
# pointer last entered its window. Started under the pointer, it may have missed that
# entering, and then its pointer is not where the X pointer is; leaving its window and
# entering it again puts them together.
xdotool mousemove $((OUTPUT_W + 40)) $((OUTPUT_H + 40))
sleep 0.2
point $((OUTPUT_W / 2)) $((OUTPUT_H / 2))

# "X Y" of the top-left corner of the client area (the opaque part of the surface; Qt
# draws the title bar around it) of the top-level window titled exactly $1, once the
# compositor has placed it (the same twice in a row), waiting up to 60 seconds (a window
# that draws the chart opens slowly in a sanitized build beside other work); fails when
# none appears.
client_origin() {
    local title=$1 at last= start=$SECONDS
    until expired 60 "$start"; do
        at=$(scene | awk -v t="top-level window '$title' of" '
            index($0, t) { found = 1; next }
            found && /opaque: \(/ { gsub(/[(),]/, " "); print $2, $3; exit }
            found && /View [0-9]/ { found = 0 }')
        if [ -n "$at" ] && [ "$at" = "$last" ]; then
            echo "$at"
            return 0
        fi
        last=$at
        running "the window \"$title\" was awaited"
        sleep 0.2
    done
    fail "no window titled \"$title\""
}
# The right and top edges of the surface (title bar included) of the window titled $1.
surface_top_right() {
    scene | awk -v t="top-level window '$1' of" '
        index($0, t) { found = 1; next }
        found && /position: \(/ { gsub(/[(),>-]/, " "); print $4, $3; exit }'
}
# Whether a window titled $1 is on the screen.
# A scene graph that could not be read (weston-debug timed out on a loaded machine) is
# empty and would show no window at all: it is read again until it holds the background.
shown() {
    local graph
    for _ in $(seq 20); do
        graph=$(scene)
        if grep -q "background for output" <<<"$graph"; then
            grep -qF "top-level window '$1' of" <<<"$graph"
            return
        fi
        sleep 0.2
    done
    fail "weston's scene graph could not be read"
}
gone() {
    local start=$SECONDS
    until expired 30 "$start"; do
        shown "$1" || return 0
        sleep 0.1
    done
    fail "the window \"$1\" did not close"
}
click() {
    point "$1" "$2"
    xdotool click 1
}
# Closes the window titled $1 with the close button of its title bar (Qt's own decoration:
# an 18-pixel button 8 pixels from the right edge, centred in the 30-pixel bar).
close_window() {
    local right top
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
# Waits until the screen rectangle (x y w h) shows the top faces' colour.
wait_chart() {
    local top=0 start=$SECONDS
    until expired 30 "$start"; do
        top=$(count_colour "$@" '#F7A222')
        [ "$top" -gt 2000 ] && return 0
        running "its chart was awaited"
        sleep 0.1
    done
    fail "the top faces' colour on only $top pixels of ${3}x$4+$1+$2"
}

# Under the sanitizers, whole stacks of the allocations: the leak suppressions of Qt's
# Wayland client (tests/support/lsan.supp) name its functions, which the fast unwinder
# does not reach through the system libraries below it.
# Its settings in the run's folder, never in the user's.
env -u DISPLAY -u G3D_LANG QT_QPA_PLATFORM=wayland XDG_CONFIG_HOME="$WORK/program-config" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    "$PROGRAM" 2>"$WORK/stderr" &
APP_PID=$!

read -r LX LY < <(client_origin "$LAUNCHER_CAPTION")
click $((LX + GRAPH3D_BUTTON[0])) $((LY + GRAPH3D_BUTTON[1]))

read -r GX GY < <(client_origin "$GRAPH_CAPTION")
CY=$((GY + 73))
wait_chart "$GX" "$CY" 709 460
import -window root -crop "709x460+$GX+$CY" +repage "$WORK/before.png"

click $((GX + ROTATE_ITEM[0])) $((GY + ROTATE_ITEM[1]))
point $((GX + 300)) $((GY + 250))
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((GX + 300 + step * 12)) $((GY + 250 + step * 2))
    sleep 0.03
done
point $((GX + 396)) $((GY + 266))
xdotool mouseup 1
# The chart turned once more than 5000 of its pixels differ from before the drag, which a
# loaded machine may draw late.
changed=0
start=$SECONDS
until expired 20 "$start"; do
    import -window root -crop "709x460+$GX+$CY" +repage "$WORK/after.png"
    changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
    changed=${changed%%.*}
    [ "${changed:-0}" -gt 5000 ] && break
    sleep 0.2
done
echo "pixels changed by the drag: $changed"
[ "${changed:-0}" -gt 5000 ] || fail "the drag did not turn the chart"

# The chart's menu from the keyboard with the current element at the bottom of the
# window: in the "NW" view hydrogen's bar stands lowest, 27 pixels above the window's
# bottom. Shift+F10 and the Menu key open the menu there, where all of it is on the
# screen, from inside the window; its last entry is reached (Up from the top wraps to it).
# The rectangle of the menu on the screen: a popup taller than a tooltip.
popup_rect() {
    scene | awk '/role xdg_popup/ { found = 1; next }
        found && /position: \(/ { gsub(/[(),>-]/, " "); found = 0; if ($5 - $3 > 100) { print $2, $3, $4, $5; exit } }'
}
# The key is held until the menu shows, as a hand holds it: weston lets a menu take the
# keyboard only while the key that asked for it is down.
check_menu() {
    local popup="" x1 y1 x2 y2 wx1 wy1 wx2 wy2 start=$SECONDS
    xdotool keydown "$1"
    until expired 20 "$start"; do
        popup=$(popup_rect)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    xdotool keyup "$1"
    [ -n "$popup" ] || fail "$1 opened no menu over the chart"
    read -r x1 y1 x2 y2 <<<"$popup"
    read -r wx1 wy1 wx2 wy2 < <(scene | awk -v t="top-level window '$GRAPH_CAPTION' of" '
        index($0, t) { found = 1; next }
        found && /position: \(/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }')
    echo "$1: the chart's menu at ($x1, $y1) -> ($x2, $y2), the window at ($wx1, $wy1) -> ($wx2, $wy2)"
    [ "$x1" -ge 0 ] && [ "$y1" -ge 0 ] && [ "$x2" -le "$OUTPUT_W" ] && [ "$y2" -le "$OUTPUT_H" ] ||
        fail "$1: the chart's menu runs off the screen"
    # The menu is taller than the window (the teaching tools' entries with the others): it
    # opens from inside the window, and may reach below it.
    [ "$x1" -ge "$wx1" ] && [ "$y1" -ge "$wy1" ] && [ "$x1" -le "$wx2" ] && [ "$y1" -le "$wy2" ] ||
        fail "$1: the chart's menu opens outside its window"
    xdotool key Up "$2"
    start=$SECONDS
    until expired 20 "$start"; do
        [ -z "$(popup_rect)" ] && return 0
        sleep 0.1
    done
    fail "$1: the menu did not close on $2 after its last entry"
}
click $((GX + NW_BUTTON[0])) $((GY + NW_BUTTON[1]))
click $((GX + 650)) $((GY + 100)) # the focus to the chart, on no bar
xdotool key Next
# Hydrogen is current once its top is outlined in the axes colour (pure blue, which
# nothing else in the picture has).
outlined=0
start=$SECONDS
until expired 20 "$start"; do
    outlined=$(count_colour "$GX" "$CY" 709 460 '#0000FF')
    [ "$outlined" -gt 20 ] && break
    sleep 0.1
done
[ "$outlined" -gt 20 ] || fail "PageDown made no element current: $outlined pixels of the outline"
check_menu shift+F10 Escape
check_menu Menu Escape

click $((GX + COPY_IMAGE_BUTTON[0])) $((GY + COPY_IMAGE_BUTTON[1]))
read -r KX KY < <(client_origin "$COPY_CAPTION")
wait_chart "$KX" "$((KY + 41))" 709 460

# The dialog opens with the keyboard focus on the file name: the name is typed with no
# click in the dialog. A slow run gives the field the focus a moment after the dialog
# shows, and keys typed before are lost; the field's completer lists "chart.bmp" as the
# name is typed, and a Return that reaches its list only closes the list. So each round
# types the name again over whatever the field holds, and presses Return until the
# dialog closes.
click $((KX + SAVE_BUTTON[0])) $((KY + SAVE_BUTTON[1]))
client_origin "$SAVE_DIALOG_CAPTION" >/dev/null
returns=0
for round in 1 2 3; do
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$WORK/chart"
    for _ in 1 2; do
        sleep 0.3
        returns=$((returns + 1))
        xdotool key Return
        start=$SECONDS
        until expired 5 "$start" || [ -s "$WORK/chart.bmp" ] || ! shown "$SAVE_DIALOG_CAPTION"; do
            sleep 0.1
        done
        shown "$SAVE_DIALOG_CAPTION" || break 2
    done
done
echo "Return pressed $returns time(s) in the save dialog"
start=$SECONDS
until expired 30 "$start" || [ -s "$WORK/chart.bmp" ]; do
    sleep 0.1
done
if [ ! -s "$WORK/chart.bmp" ]; then
    dialog=closed
    shown "$SAVE_DIALOG_CAPTION" && dialog="still open"
    fail "no chart.bmp was saved (the folder holds: $(ls -A "$WORK" | tr '\n' ' '); the save dialog is $dialog)"
fi
gone "$SAVE_DIALOG_CAPTION"
size=$(identify -format '%wx%h' "$WORK/chart.bmp")
[ "$size" = 709x460 ] || fail "the saved picture is $size"
echo "saved chart.bmp, $size"

# No key of weston's own closes a window: Ctrl+W closes the copy window.
xdotool key ctrl+w
gone "$COPY_CAPTION"
close_window "$GRAPH_CAPTION"
close_window "$LAUNCHER_CAPTION"
x11_wait_end 30 || fail "the program did not end when the launcher closed"
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
[ -s "$WORK/stderr" ] && fail "the program wrote on stderr"
echo "PASS"
