#!/usr/bin/env bash
# Configures and builds one flavour: build.sh [release|asan|fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
jobs=${VELNAR_JOBS:-$(nproc)}
case "$flavour" in
  release) dir=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug -DVELNAR_SANITIZE=ON -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=OFF) ;;
  fuzz) dir=build-fuzz; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELNAR_FUZZ=ON -DVELNAR_TESTS=OFF
                               -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=OFF
                               -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang) ;;
  *) echo "unknown flavour $flavour" >&2; exit 2 ;;
esac
# ccache, when present, lets a second build folder or a clean clone reuse objects.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
if [ "$flavour" = fuzz ]; then
  cmake --build "$dir" -j "$jobs" --target fuzzers
else
  cmake --build "$dir" -j "$jobs"
fi
