# shellcheck shell=bash disable=SC2034  # sourced: the callers use the names it sets
# The real program on a virtual X display, driven with xdotool: what the end-to-end test
# (tests/e2e/e2e_program.sh) and the leak check (scripts/leak-check.sh) share. Source it.
#
# Windows are found among the visible windows of the program's own process and told apart
# by their caption, read from _NET_WM_NAME as UTF-8 bytes, so that neither the search nor
# the comparison depends on the caller's locale (xdotool's --name search converts titles
# to the locale's character set and finds no "é" in the POSIX locale).

# The windows' captions.
LAUNCHER_CAPTION="Formprinc"
GRAPH_CAPTION="Graphique3D : temperature d'ébullition"
COPY_CAPTION="frmCopy"
# Qt's own dialogs, in French.
COLOR_DIALOG_CAPTION="Couleur : Fond" # opened from the "Fond" swatch
SAVE_DIALOG_CAPTION="Enregistrer sous"

# Click points, in window coordinates, at the middle of the controls of the design data.
GRAPH3D_BUTTON=(380 28)    # the launcher's "GRAPH3D": 344,16, 75 x 25
COPY_IMAGE_BUTTON=(360 52) # the graph window's "Copie image": 320,40, 81 x 25
ROTATE_ITEM=(492 22)       # "rotate", the second of the four items of "Action": 408,0, 289 x 33
NW_BUTTON=(552 49)         # "NW" in "Vues :": 408,32 + 120,5, 49 x 25
FOND_SWATCH=(104 12)       # the graph window's "Fond": 88,0, 33 x 25
SAVE_BUTTON=(112 20)       # the copy window's "SAVE AS BITMAP": 40,8, 145 x 25

# Re-runs the calling script on a new virtual display (1280 x 1024, 24 bits) unless it
# already runs on one: x11_run_on_virtual_display "$0" "$@". The display is one of
# x11_start_display's, whose number the server picks itself, so that runs in parallel
# never race for one; it ends when the script does.
x11_run_on_virtual_display() {
    [ -n "${G3D_VIRTUAL_DISPLAY:-}" ] && return 0
    export G3D_VIRTUAL_DISPLAY=1
    x11_start_display 1280x1024
    local status=0
    "$@" || status=$?
    exit "$status"
}

# Fails unless every named tool is on PATH.
x11_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
    done
}

# Starts a virtual X display of its own (Xvfb, screen $1 = WxH, 24 bits), points DISPLAY
# at it and sets X11_SERVER_PID. The server picks a free display number itself and says
# which once it takes connections (-displayfd), so that runs in parallel never race for
# one (as `xvfb-run -a` may) nor talk to another run's server.
x11_start_display() {
    x11_work
    local number=
    # The file exists before the server starts: the redirection below is made in the
    # background job, which may not have run yet when the loop first reads it.
    : >"$X11_WORK/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset \
        3>"$X11_WORK/display" >"$X11_WORK/xvfb.log" 2>&1 &
    X11_SERVER_PID=$!
    for _ in $(seq 100); do
        number=$(head -n 1 "$X11_WORK/display" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$X11_SERVER_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$number" ]; then
        cat "$X11_WORK/xvfb.log"
        echo "Xvfb did not start"
        exit 1
    fi
    export DISPLAY=":$number"
}

# Starts the window manager openbox on the display, with the system's configuration
# whatever the user's, and waits until it manages the screen and has published the work
# area (_NET_WORKAREA, set a moment after the manager announces itself: a program started
# before it would take the whole screen for available); sets X11_WM_PID.
x11_start_window_manager() {
    x11_work
    XDG_CONFIG_HOME="$X11_WORK/config" openbox --sm-disable >"$X11_WORK/openbox.log" 2>&1 &
    X11_WM_PID=$!
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
            xprop -root -notype _NET_WORKAREA 2>/dev/null | grep -q "= [0-9]"; then
            return 0
        fi
        sleep 0.1
    done
    cat "$X11_WORK/openbox.log"
    echo "openbox did not start"
    exit 1
}

# The run's own folder, $X11_WORK, made once; x11_cleanup removes it on exit.
x11_work() {
    if [ -z "${X11_WORK:-}" ]; then
        X11_WORK=$(mktemp -d)
        trap x11_cleanup EXIT
    fi
}

# Starts the program in the background with its stderr into $X11_WORK/stderr; sets
# APP_PID. The program keeps its settings in $X11_WORK, never in the user's, and hears of
# no language but through its ARGUMENTS. On exit the program is killed if it still runs,
# and so are the display and the window manager that x11_start_display and
# x11_start_window_manager started, and $X11_WORK is removed.
#   x11_start PROGRAM CLOSE-HELPER [ARGUMENT...]
x11_start() {
    X11_PROGRAM=$1
    X11_CLOSE=$2
    x11_work
    XDG_CONFIG_HOME="$X11_WORK/program-config" env -u G3D_LANG "$X11_PROGRAM" "${@:3}" 2>"$X11_WORK/stderr" &
    APP_PID=$!
}

x11_cleanup() {
    local pid
    for pid in "${APP_PID:-}" "${X11_WM_PID:-}" "${X11_SERVER_PID:-}"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$X11_WORK"
}

# The caption of window $1 (_NET_WM_NAME, UTF-8), or nothing when it has none.
x11_caption() {
    LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' || true
}

# The visible windows of the program.
x11_program_windows() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

# Prints the id of the program's visible window whose caption is exactly $1, waiting up
# to $2 seconds (default 10); fails when none appears.
x11_wait_window() {
    local caption=$1 tries=$((${2:-10} * 10)) id
    for _ in $(seq "$tries"); do
        for id in $(x11_program_windows); do
            if [ "$(x11_caption "$id")" = "$caption" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds (default 10) until no visible window of the program has caption $1.
x11_wait_gone() {
    local caption=$1 tries=$((${2:-10} * 10)) id shown
    for _ in $(seq "$tries"); do
        shown=
        for id in $(x11_program_windows); do
            if [ "$(x11_caption "$id")" = "$caption" ]; then
                shown=1
            fi
        done
        [ -z "$shown" ] && return 0
        sleep 0.1
    done
    return 1
}

# Clicks with the left button at ($2, $3) in window $1.
x11_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Asks window $1 to close, as a window manager's close button does.
x11_close() {
    "$X11_CLOSE" "$1"
}

# Waits up to $1 seconds (default 10) for the program to end; sets APP_STATUS to its exit
# status and fails when it is still running.
x11_wait_end() {
    local tries=$((${1:-10} * 10))
    for _ in $(seq "$tries"); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$APP_PID" 2>/dev/null; then
        return 1
    fi
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=
    return 0
}
