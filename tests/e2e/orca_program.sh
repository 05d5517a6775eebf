#!/usr/bin/env bash
# The real program heard through a real screen reader: Orca, with no speech server, its
# speech read from its debug log. On a virtual display with a window manager, in a D-Bus
# session of its own with the accessibility bus of at-spi2-core, orca_speech.py starts
# Orca, then the program is started, and orca_speech.py drives it from the keyboard and
# checks what Orca says at each step; then the launcher is closed and the program must
# end with status 0 and nothing on stderr. G3D_E2E_LANG=en starts the program with
# --lang en and Orca in English; without it, both are French.
#   orca_program.sh PROGRAM WINDOW-CLOSE-HELPER
# Exits 77 (skipped) when Xvfb, openbox, dbus-run-session, the AT-SPI bus or Orca is
# missing.
set -euo pipefail
here=$(dirname "$0")
. "$here/x11_harness.sh"

BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v dbus-run-session >/dev/null ||
    ! command -v orca >/dev/null || [ ! -x "$BUS_LAUNCHER" ]; then
    echo "Xvfb, openbox, dbus-run-session, at-spi2-core or orca is not installed: skipped"
    exit 77
fi
x11_run_on_virtual_display "$0" "$@"
# A session bus of our own, ended with this script: the user's own screen reader, if
# any, never hears the test, nor this Orca the user's programs.
if [ -z "${G3D_DBUS_SESSION:-}" ]; then
    export G3D_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
x11_require xdotool xprop dbus-send

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$X11_WORK/stderr" ]; then
        cat "$X11_WORK/stderr" >&2
    fi
    exit 1
}

x11_work
x11_start_window_manager
# The accessibility bus, started here so that it ends with the run (one the session bus
# started on demand would hold the test's output open). Orca asks for it as it starts:
# not before the launcher has its name.
"$BUS_LAUNCHER" --launch-immediately </dev/null >/dev/null 2>&1 &
LAUNCHER_PID=$!
has_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 100); do
    has_bus && break
    sleep 0.1
done
has_bus || fail "the accessibility bus did not start"
RUNTIME=$X11_WORK/runtime
mkdir -m 700 "$RUNTIME"
export XDG_RUNTIME_DIR=$RUNTIME
# The screen reader starts first and the program joins the bus it listens on.
"$PYTHON" "$here/orca_speech.py" "$X11_WORK/orca-ready" "$X11_WORK" &
CLIENT_PID=$!
while [ ! -e "$X11_WORK/orca-ready" ]; do
    kill -0 "$CLIENT_PID" 2>/dev/null || break
    sleep 0.1
done
cleanup() {
    kill ${CLIENT_PID:+"$CLIENT_PID"} "$LAUNCHER_PID" 2>/dev/null || true
    wait ${CLIENT_PID:+"$CLIENT_PID"} "$LAUNCHER_PID" 2>/dev/null || true
    x11_cleanup
}
trap cleanup EXIT
[ -e "$X11_WORK/orca-ready" ] || { wait "$CLIENT_PID" || true; fail "Orca did not start"; }
LANGUAGE_ARGS=()
[ "${G3D_E2E_LANG:-fr}" = en ] && LANGUAGE_ARGS=(--lang en)
x11_start "$1" "$2" "${LANGUAGE_ARGS[@]}"
wait "$CLIENT_PID" || fail "Orca did not say what it should"
CLIENT_PID=

x11_close "$(x11_wait_window "$LAUNCHER_CAPTION")"
x11_wait_end || fail "the program did not end when the launcher closed"
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
# Qt's bridge hands each key to the screen reader first and waits a tenth of a second for
# its answer; Orca, logging all it does, often answers later, and Qt says so on stderr
# (then again when the late answer comes) before it takes the key itself. Those lines are
# Qt's notes on Orca's pace, not the program's: any other line fails.
if grep -v -e '^QSpiApplication::keyEventError ' -e '^QSpiApplication::notifyKeyboardListenerCallback with no queued key' \
    "$X11_WORK/stderr" | grep -q .; then
    fail "the program wrote on stderr"
fi
echo "PASS"
