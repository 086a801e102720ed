#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing.
# bash scripts/deps.sh run   what building and running the app needs
# bash scripts/deps.sh       that and the test tools (GoogleTest, Google Benchmark, clang for the
#                            fuzz targets, tmux for the terminal display's test)
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libssl-dev libsodium-dev libstb-dev libmpg123-dev libglm-dev libcpp-httplib-dev libncurses-dev lame espeak-ng python3)
if [ "${1:-}" != run ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev tmux)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
