#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in its window when a
# display is present, else the autoplay through every level. Arguments are passed on
# to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target contrail
exec build/contrail "$@"
