#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds in Release and runs the whole test
# suite with ctest on Qt's offscreen platform; then builds again with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/) and runs the suite there too, where any
# sanitizer report fails the test that raised it. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 900
scripts/check-build-variants.sh

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3D_SANITIZE=ON -DG3D_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 1800
