#!/usr/bin/env bash
# Builds the app and runs it; with no arguments it runs on the built-in demo back end.
# Installs only what building and running the app needs; JOBS sets the number of build jobs (all
# cores unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
# A first configuration leaves the tests and benchmarks out (their tools come with scripts/test.sh);
# a tree configured before keeps its choice.
options=()
if [ ! -f build/CMakeCache.txt ]; then options=(-DAPP_BUILD_TESTS=OFF -DAPP_BUILD_BENCH=OFF); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}" --target stretchcoach
if [ $# -eq 0 ]; then set -- --demo; fi
exec ./build/src/app/stretchcoach "$@"
