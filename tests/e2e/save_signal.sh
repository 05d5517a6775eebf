#!/usr/bin/env bash
# A signal while the copy window saves, on a virtual X display. The real program runs
# under strace, which holds every fsync for 4 s, so that "SAVE AS BITMAP" is caught with
# its picture written into the temporary file beside the target and not yet renamed over
# it. SIGTERM then: the temporary file goes, the old file stays as it was, and the program
# ends with status 143 (128 + 15), as a shell reports a program that SIGTERM ended.
#   save_signal.sh PROGRAM WINDOW-CLOSE-HELPER
# Exits 77 (skipped) when Xvfb or strace is not installed.
set -euo pipefail
. "$(dirname "$0")/x11_harness.sh"

if ! command -v Xvfb >/dev/null || ! command -v strace >/dev/null; then
    echo "Xvfb or strace is not installed: skipped"
    exit 77
fi
x11_run_on_virtual_display "$0" "$@"
x11_require xdotool xprop pgrep

fail() {
    echo "FAIL: $*" >&2
    [ -s "$X11_WORK/stderr" ] && cat "$X11_WORK/stderr" >&2
    exit 1
}

window() {
    x11_wait_window "$1" || fail "no window captioned \"$1\""
}

x11_work
X11_CLOSE=$2
SAVED="$X11_WORK/saved"
mkdir "$SAVED"
printf 'the old file' >"$SAVED/chart.bmp"

XDG_CONFIG_HOME="$X11_WORK/program-config" env -u G3D_LANG \
    strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=4000000 "$1" 2>"$X11_WORK/stderr" &
TRACER=$!
# The program's own process, whose windows the harness finds and which gets the signal.
for _ in $(seq 100); do
    APP_PID=$(pgrep -P "$TRACER" | head -n 1 || true)
    [ -n "$APP_PID" ] && break
    sleep 0.1
done
[ -n "$APP_PID" ] || fail "the program did not start"

LAUNCHER=$(window "$LAUNCHER_CAPTION")
x11_click "$LAUNCHER" "${GRAPH3D_BUTTON[@]}"
GRAPH=$(window "$GRAPH_CAPTION")
x11_click "$GRAPH" "${COPY_IMAGE_BUTTON[@]}"
COPY=$(window "$COPY_CAPTION")
x11_click "$COPY" "${SAVE_BUTTON[@]}"
SAVE=$(window "$SAVE_DIALOG_CAPTION")
xdotool windowfocus --sync "$SAVE"
# The dialog takes keys once its name field has the focus, which a slow run (a sanitized
# build beside other tests) gives late; the name typed replaces whatever the field holds.
# The field's completer lists "chart.bmp" as the name is typed, and a Return that reaches
# its list only closes the list: the dialog stays open and takes the next Return. Each
# round types the name again, in case its keys came before the field had the focus.
returns=0
for round in 1 2; do
    sleep 0.5
    xdotool windowfocus --sync "$SAVE" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 20 "$SAVED/chart"
    answered=
    for _ in 1 2; do
        sleep 0.3
        returns=$((returns + 1))
        xdotool key Return
        x11_wait_gone "$SAVE_DIALOG_CAPTION" 3 && answered=1 && break
    done
    [ -n "$answered" ] && break
done
echo "Return pressed $returns time(s) in the save dialog"

# Up to 15 seconds: on a loaded machine the dialog's answer and the picture's encoding
# before the first write may take longer than on a quiet one.
temporary=
for _ in $(seq 300); do
    temporary=$(ls -A "$SAVED" | grep '^\.chart\.bmp\..*\.tmp$' || true)
    [ -n "$temporary" ] && [ -s "$SAVED/$temporary" ] && break
    sleep 0.05
done
if [ -z "$temporary" ]; then
    dialog="closed"
    x11_wait_window "$SAVE_DIALOG_CAPTION" 1 >/dev/null && dialog="still open"
    fail "the save made no temporary file beside chart.bmp (the folder holds: $(ls -A "$SAVED" | tr '\n' ' '); the save dialog is $dialog)"
fi
echo "saving: $temporary"

kill -TERM "$APP_PID"
status=0
wait "$TRACER" || status=$?
APP_PID=
left=$(ls -A "$SAVED" | tr '\n' ' ')
[ "$left" = "chart.bmp " ] || fail "the folder holds: $left"
[ "$(cat "$SAVED/chart.bmp")" = "the old file" ] || fail "the old file changed"
[ "$status" -eq 143 ] || fail "the program ended with status $status, not 143"
echo "PASS"
