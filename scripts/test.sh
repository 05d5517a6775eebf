#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds in Release and runs the whole test
# suite with ctest on Qt's offscreen platform, then makes and checks the Debian package;
# then builds again with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
# and runs the suite there too, where any sanitizer report fails the test that raised
# it. Last, the Release suite runs again under French conventions (fr_FR.UTF-8), under
# C.UTF-8 and with no locale variable at all, since nothing a program reads may depend on
# the locale. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 900
scripts/package.sh build
scripts/check-build-variants.sh

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DG3D_SANITIZE=ON -DG3D_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 1800

# The Release suite in each locale: env -i leaves only what the tests need.
bare=(env -i PATH="$PATH" HOME="${HOME:-$PWD}" QT_QPA_PLATFORM=offscreen)
for locale in fr_FR.UTF-8 C.UTF-8 none; do
    echo "== the suite with LC_ALL=$locale"
    if [ "$locale" = none ]; then
        run=("${bare[@]}")
    else
        run=("${bare[@]}" LANG="$locale" LC_ALL="$locale")
    fi
    "${run[@]}" ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 900 --no-tests=error
done
