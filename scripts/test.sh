#!/usr/bin/env bash
# Builds and runs the whole suite twice: a plain build with warnings as errors, then under
# AddressSanitizer and UndefinedBehaviorSanitizer. Then, when clang is there, the app and the fuzz
# targets of tests/fuzz are built with clang (libFuzzer, address and undefined sanitizers) and each
# target runs a bounded number of inputs as a CTest.
# With APP_TEST_DROP_BUILDS=1 (CI) each build tree is removed once its tests pass, so the run needs
# room for one tree at a time rather than all three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${JOBS:-$(nproc)}
drop_build() { if [[ "${APP_TEST_DROP_BUILDS:-}" == 1 ]]; then rm -rf "$1"; fi; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPP_WERROR=ON -DAPP_BUILD_TESTS=ON -DAPP_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
drop_build build
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAPP_WERROR=ON -DAPP_SANITIZE=ON -DAPP_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
drop_build build-asan

if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPP_WERROR=ON \
    -DAPP_FUZZ=ON -DAPP_BUILD_TESTS=OFF -DAPP_BUILD_BENCH=OFF
  cmake --build build-fuzz -j "$jobs"
  ctest --test-dir build-fuzz --output-on-failure -j "$jobs" --timeout 600
  drop_build build-fuzz
else
  echo "clang++ not found: the fuzz targets are not built"
fi
