#!/usr/bin/env bash
# Builds the project in the two other shapes it promises, each in its own tree, from the
# presets multi and qtonly of CMakePresets.json:
#   build-multi/   the Ninja Multi-Config generator (Release): configures, builds and
#                  passes the suite, so that nothing depends on a single-config layout;
#   build-qtonly/  -DBUILD_TESTING=OFF with GoogleTest, Google Benchmark and Qt Test made
#                  unfindable: the program and the render tool build with Qt alone.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

scripts/build.sh multi
ctest --preset multi --parallel "$jobs"

scripts/build.sh qtonly
for program in build-qtonly/app/graphique3d build-qtonly/tools/graphique3d-render; do
    [ -x "$program" ] || { echo "check-build-variants: $program was not built"; exit 1; }
done
echo "check-build-variants: Ninja Multi-Config suite passed; the programs build with Qt alone"
