#!/usr/bin/env bash
# Configures and builds one tree through its preset of CMakePresets.json:
#   scripts/build.sh [PRESET or DIR] [extra cmake options...]
# PRESET is release (the default), asan, multi or qtonly; DIR may name a preset's tree
# instead (build, build-asan, build-multi, build-qtonly); any other DIR is a Release
# tree of the release preset's settings in that folder. The preset's settings and the
# options are applied on every run, also to a tree configured before with others (so that
# build-asan/ is a sanitizer build whatever it was first); an option left out keeps the
# value the tree has. Only what changed is rebuilt. CMAKE_BUILD_PARALLEL_LEVEL, when set,
# bounds the parallel jobs (all cores otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-release}"
shift || true
case "$target" in
    release | build) preset=release ;;
    asan | build-asan) preset=asan ;;
    multi | build-multi) preset=multi ;;
    qtonly | build-qtonly) preset=qtonly ;;
    *) preset="" ;;
esac
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [ -n "$preset" ]; then
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" --parallel "$jobs"
else
    cmake -S . -B "$target" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$target" --parallel "$jobs"
fi
