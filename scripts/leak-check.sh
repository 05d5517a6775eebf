#!/usr/bin/env bash
# Runs the real program of the sanitizer build on a virtual X display through a whole
# lifetime: three openings of the graph window from "GRAPH3D", "Copie image" each time,
# closing the copy window and the graph window, then closing the launcher. LeakSanitizer
# reports at the program's end; the script prints its report and fails on any leak.
#   scripts/leak-check.sh [BUILD_DIR]      (default build-asan, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
. tests/e2e/x11_harness.sh

dir="${1:-build-asan}"
if [ -z "${G3D_VIRTUAL_DISPLAY:-}" ]; then
    if [ ! -x "$dir/app/graphique3d" ] || [ ! -x "$dir/tests/g3d_window_close" ]; then
        scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3D_SANITIZE=ON -DG3D_BUILD_BENCHMARKS=OFF
    fi
    x11_require Xvfb
fi
x11_run_on_virtual_display "$PWD/scripts/leak-check.sh" "$dir"
x11_require xdotool xprop

fail() {
    echo "leak-check: FAIL: $*"
    if [ -s "$X11_WORK/stderr" ]; then
        cat "$X11_WORK/stderr"
    fi
    exit 1
}

export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
x11_start "$dir/app/graphique3d" "$dir/tests/g3d_window_close"

# Waits up to 30 s: the sanitizer build starts slowly.
LAUNCHER=$(x11_wait_window "$LAUNCHER_CAPTION" 30) || fail "the launcher did not appear"
for opening in 1 2 3; do
    x11_click "$LAUNCHER" "${GRAPH3D_BUTTON[@]}"
    GRAPH=$(x11_wait_window "$GRAPH_CAPTION" 30) || fail "opening $opening: no graph window"
    sleep 1
    x11_click "$GRAPH" "${COPY_IMAGE_BUTTON[@]}"
    COPY=$(x11_wait_window "$COPY_CAPTION" 30) || fail "opening $opening: no copy window"
    sleep 0.5
    x11_close "$COPY"
    x11_wait_gone "$COPY_CAPTION" 30 || fail "opening $opening: the copy window did not close"
    x11_close "$GRAPH"
    x11_wait_gone "$GRAPH_CAPTION" 30 || fail "opening $opening: the graph window did not close"
    echo "opening $opening: graph window and copy window opened and closed"
done

x11_close "$LAUNCHER"
x11_wait_end 60 || fail "the program did not end when the launcher closed"
if grep -q "LeakSanitizer\|AddressSanitizer\|runtime error" "$X11_WORK/stderr"; then
    fail "the sanitizers reported (exit status $APP_STATUS)"
fi
[ "$APP_STATUS" -eq 0 ] || fail "the program ended with status $APP_STATUS"
echo "leak-check: no leak, no sanitizer report"
