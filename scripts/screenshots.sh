#!/usr/bin/env bash
# Renders the window on every page and each dialog, offscreen, into
# build/screenshots/*.png (the full sample configuration loaded), and the
# event log in each view mode with its print preview (log_mode_N.png) and the
# operation dialog half way through a read (dialog_operation_read.png).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j "${VELNAR_JOBS:-2}" --target velnar-screenshots
rm -rf build/screenshots
QT_QPA_PLATFORM=offscreen build/bin/velnar-screenshots build/screenshots
