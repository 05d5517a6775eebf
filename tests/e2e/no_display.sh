#!/usr/bin/env bash
# The program started with no display at all says so in one line on stderr and fails.
#   no_display.sh PROGRAM
set -u
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$1" 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$err" | wc -l)
echo "status $status, stderr: $err"
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$lines" -eq 1 ] && [ -n "$err" ]
