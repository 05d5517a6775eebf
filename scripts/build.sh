#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh [BUILD_DIR] [extra cmake options...]
# Default: build/ in Release. The options are applied on every run, also to a tree
# configured before with others (so that build-asan/ is a sanitizer build whatever it was
# first); an option left out keeps the value the tree has. Only what changed is rebuilt.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$dir" --parallel "$(nproc)"
