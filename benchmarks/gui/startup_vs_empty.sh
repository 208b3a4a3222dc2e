#!/usr/bin/env bash
# The configurator's start beside a bare Qt main window with a menu bar, in
# one run on the same machine: process start to the window's first frame,
# painted, offscreen, and for the configurator also to the frame with the
# full sample configuration named on its command line open (it opens the
# file right after its first frame). The two programs take turns, so a change in the
# machine's load weighs on both alike; medians of N runs each (default 15).
# Builds what it runs first (the configurator, the bare window, the sample
# writer) in BUILD_DIR, a configured build folder.
# Usage: benchmarks/gui/startup_vs_empty.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
cmake --build "$build" --target velnar-configurator bench_empty_window velnar-screenshots >/dev/null
window=$build/bin/velnar-configurator
empty=$build/benchmarks/bench_empty_window
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen VELNAR_HOME=$home
"$window" --quit-after-show >/dev/null 2>&1 # creates the data folder
"$build/bin/velnar-screenshots" --write-sample "$home/full.cnf"

# Milliseconds (three decimals) from just before the program starts to each
# moment it reports: "frame_at_ns=" (first frame; the bare window reports
# none, its first frame is its "shown_at_ns=") and "shown_at_ns=", as
# "FRAME SHOWN".
time_one() {
  local start line shown frame
  start=$(date +%s%N)
  line=$("$@" 2>/dev/null)
  shown=${line##*shown_at_ns=}
  shown=${shown%% *}
  frame=$shown
  if [[ $line == *frame_at_ns=* ]]; then
    frame=${line##*frame_at_ns=}
    frame=${frame%% *}
  fi
  echo $(( (frame - start) / 1000 )) $(( (shown - start) / 1000 )) | awk '{ printf "%.3f %.3f\n", $1 / 1000, $2 / 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
empty_times=()
frame_times=()
open_times=()
for _ in $(seq "$runs"); do
  read -r frame _ < <(time_one "$empty")
  empty_times+=("$frame")
  read -r frame shown < <(time_one "$window" --quit-after-show "$home/full.cnf")
  frame_times+=("$frame")
  open_times+=("$shown")
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

e=$(printf '%s\n' "${empty_times[@]}" | median)
f=$(printf '%s\n' "${frame_times[@]}" | median)
o=$(printf '%s\n' "${open_times[@]}" | median)
echo "load average before: $load_before, after: $load_after ($(nproc) cores)"
echo "bare main window with a menu bar, first frame:  median $e ms over $runs runs (${empty_times[*]})"
echo "configurator, first frame:                      median $f ms over $runs runs (${frame_times[*]})"
echo "configurator, frame with the full configuration: median $o ms over $runs runs (${open_times[*]})"
awk -v f="$f" -v o="$o" -v e="$e" 'BEGIN { printf "ratio, first frame: %.2f (goal at most 1.50); with the configuration open: %.2f\n", f / e, o / e }'
