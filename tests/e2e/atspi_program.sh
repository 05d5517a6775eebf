#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X display, in a D-Bus session
# of its own with the accessibility bus of at-spi2-core, with Qt's accessibility on.
# atspi_client.py walks it through pyatspi (the chart, its 103 elements, Tab, PageDown,
# the "Fond" swatch's action); then the windows are closed and the program must end with
# status 0 and nothing on stderr.
#   atspi_program.sh PROGRAM WINDOW-CLOSE-HELPER [TREE-DUMP-FILE]
# Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus or pyatspi is missing.
set -euo pipefail
here=$(dirname "$0")
. "$here/x11_harness.sh"

BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3
if ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null ||
    [ ! -x "$BUS_LAUNCHER" ] || ! "$PYTHON" -c "import pyatspi" 2>/dev/null; then
    echo "Xvfb, dbus-run-session, at-spi2-core or python3-pyatspi is not installed: skipped"
    exit 77
fi
x11_run_on_virtual_display "$0" "$@"
# A session bus of our own, ended with this script: the user's screen reader, if any,
# never sees the test.
if [ -z "${G3D_DBUS_SESSION:-}" ]; then
    export G3D_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
x11_require xdotool xprop openbox
# A window manager, which gives the focus back to the window a closed one was opened
# from, as a desktop does.
x11_start_window_manager

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$X11_WORK/stderr" ]; then
        cat "$X11_WORK/stderr" >&2
    fi
    exit 1
}

# Qt asks the session bus for the accessibility bus, which the launcher starts.
"$BUS_LAUNCHER" --launch-immediately 2>/dev/null &
LAUNCHER_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
export XDG_RUNTIME_DIR=$RUNTIME
# The client listens first, then the program starts.
"$PYTHON" "$here/atspi_client.py" "$RUNTIME/client-ready" ${3:+"$3"} &
CLIENT_PID=$!
for _ in $(seq 100); do
    [ -e "$RUNTIME/client-ready" ] || ! kill -0 "$CLIENT_PID" 2>/dev/null && break
    sleep 0.1
done
x11_start "$1" "$2"
cleanup() {
    x11_cleanup
    kill ${CLIENT_PID:+"$CLIENT_PID"} "$LAUNCHER_PID" 2>/dev/null || true
    wait ${CLIENT_PID:+"$CLIENT_PID"} "$LAUNCHER_PID" 2>/dev/null || true
    rm -rf "$RUNTIME"
}
trap cleanup EXIT
wait "$CLIENT_PID" || fail "the screen reader's walk failed"
CLIENT_PID=

GRAPH=$(x11_wait_window "$GRAPH_CAPTION") || fail "no graph window"
x11_close "$GRAPH"
x11_wait_gone "$GRAPH_CAPTION" || fail "the graph window did not close"
x11_close "$(x11_wait_window "$LAUNCHER_CAPTION")"
x11_wait_end || fail "the program did not end when the launcher closed"
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
[ ! -s "$X11_WORK/stderr" ] || fail "the program wrote on stderr"
echo "PASS"
