#!/usr/bin/env bash
# Builds the project in the two other shapes it promises, each in its own tree:
#   build-multi/   the Ninja Multi-Config generator (Release): configures, builds and
#                  passes the suite, so that nothing depends on a single-config layout;
#   build-qtonly/  -DBUILD_TESTING=OFF with GoogleTest, Google Benchmark and Qt Test made
#                  unfindable: the program and the render tool build with Qt alone.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

cmake -S . -B build-multi -G "Ninja Multi-Config" -DG3D_BUILD_BENCHMARKS=OFF
cmake --build build-multi --config Release --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-multi -C Release --output-on-failure --parallel "$jobs" --timeout 900

cmake -S . -B build-qtonly -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
cmake --build build-qtonly --parallel "$jobs"
for program in build-qtonly/app/graphique3d build-qtonly/tools/graphique3d-render; do
    [ -x "$program" ] || { echo "check-build-variants: $program was not built"; exit 1; }
done
echo "check-build-variants: Ninja Multi-Config suite passed; the programs build with Qt alone"
