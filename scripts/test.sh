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
# CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the parallel jobs of the builds and of ctest.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"

# Each tree and its suite come from a preset of CMakePresets.json.
scripts/build.sh release
ctest --preset release --parallel "$jobs"
scripts/package.sh build
scripts/check-build-variants.sh

scripts/build.sh asan
ctest --preset asan --parallel "$jobs"

# The Release suite in each locale: env -i leaves only what the tests need.
bare=(env -i PATH="$PATH" HOME="${HOME:-$PWD}")
for locale in fr_FR.UTF-8 C.UTF-8 none; do
    echo "== the suite with LC_ALL=$locale"
    if [ "$locale" = none ]; then
        run=("${bare[@]}")
    else
        run=("${bare[@]}" LANG="$locale" LC_ALL="$locale")
    fi
    "${run[@]}" ctest --preset release --parallel "$jobs"
done
