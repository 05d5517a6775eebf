#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds in Release and starts Graphique3D.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build
exec build/app/graphique3d "$@"
