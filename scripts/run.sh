#!/usr/bin/env bash
# Builds the app and runs it; with no arguments it runs on the built-in demo back end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target stretchcoach
if [ $# -eq 0 ]; then set -- --demo; fi
exec ./build/src/app/stretchcoach "$@"
