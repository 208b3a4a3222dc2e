#!/usr/bin/env bash
# Times every memory-module operation against the paced simulator and prints
# measured / scheduled time per operation (target: at most 1.10), and the
# search of a silent port against 3 x 200 ms.
#   benchmarks/link/run.sh [BUILD_DIR] [--skip-program]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
shift || true
cmake --build "$build" --target link_schedule velnar-module-sim >/dev/null
"$build/benchmarks/link_schedule" --sim "$build/bin/velnar-module-sim" "$@"
