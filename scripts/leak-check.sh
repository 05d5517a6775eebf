#!/usr/bin/env bash
# Runs the real program of the sanitizer build on a virtual X display through a whole
# lifetime: three openings of the graph window from "GRAPH3D", "Copie image" each time,
# closing the copy window and the graph window, then closing the launcher. LeakSanitizer
# reports at the program's end; the script prints its report and fails on any leak.
#   scripts/leak-check.sh [BUILD_DIR]      (default build-asan, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inner" ]; then
    dir="${1:-build-asan}"
    if [ ! -x "$dir/app/graphique3d" ] || [ ! -x "$dir/tests/g3d_window_close" ]; then
        scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3D_SANITIZE=ON -DG3D_BUILD_BENCHMARKS=OFF
    fi
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "leak-check: $tool is not installed"; exit 1; }
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$dir"
fi
dir=$2
PROGRAM=$dir/app/graphique3d
CLOSE=$dir/tests/g3d_window_close

WORK=$(mktemp -d)
APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "leak-check: FAIL: $*"
    [ -s "$WORK/stderr" ] && cat "$WORK/stderr"
    exit 1
}

# The id of the visible window whose title matches $1, waiting up to 30 s (the
# sanitizer build starts slowly).
wait_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1
}
# Waits until no visible window matches $1.
wait_gone() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.2
    done
    return 1
}

export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
"$PROGRAM" 2>"$WORK/stderr" &
APP_PID=$!

LAUNCHER=$(wait_window '^Formprinc$') || fail "the launcher did not appear"
for opening in 1 2 3; do
    # "GRAPH3D" at 344,16 (75 x 25) in the launcher.
    xdotool mousemove --window "$LAUNCHER" 380 28 click 1
    GRAPH=$(wait_window '^Graphique3D : ') || fail "opening $opening: no graph window"
    sleep 1
    # "Copie image" at 320,40 (81 x 25) in the graph window.
    xdotool mousemove --window "$GRAPH" 360 52 click 1
    COPY=$(wait_window '^frmCopy$') || fail "opening $opening: no copy window"
    sleep 0.5
    "$CLOSE" "$COPY"
    wait_gone '^frmCopy$' || fail "opening $opening: the copy window did not close"
    "$CLOSE" "$GRAPH"
    wait_gone '^Graphique3D : ' || fail "opening $opening: the graph window did not close"
    echo "opening $opening: graph window and copy window opened and closed"
done

"$CLOSE" "$LAUNCHER"
for _ in $(seq 300); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end when the launcher closed"
status=0
wait "$APP_PID" || status=$?
APP_PID=
if grep -q "LeakSanitizer\|AddressSanitizer\|runtime error" "$WORK/stderr"; then
    fail "the sanitizers reported (exit status $status)"
fi
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "leak-check: no leak, no sanitizer report"
