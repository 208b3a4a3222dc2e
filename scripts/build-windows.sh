#!/usr/bin/env bash
# The Windows programs, cross-built here with MinGW and tested under Wine:
#   scripts/build-windows.sh [--test] [--package] [--no-window]
# Installs what is missing (Debian 12, apt), builds Qt for Windows once into
# ~/.cache/velnar (scripts/windows/build-qt.sh; about 40 minutes on 2 cores
# with the machine to itself, 2 hours when shared) or
# reuses it, then builds velnar.exe, velnar-configurator.exe and the test
# suites into build-windows/ and puts beside the programs what they need
# (build-windows/install/bin).
#   --test     runs the suites under Wine (ctest) and the end-to-end checks
#              against the Linux build (scripts/windows/end-to-end.sh)
#   --package  the NSIS installer and the portable zip, in build-windows/;
#              with --test also run under Wine: silent install, the programs,
#              file kinds and Start menu entry checked, silent uninstall
#              (scripts/windows/installer-check.sh)
#   --no-window  velnar.exe and the logic and command-line suites only (no
#              window program, no window suites): what CI runs, in less time
# VELNAR_JOBS: parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
test=no
package=no
gui=ON
for arg in "$@"; do
  case "$arg" in
    --test) test=yes ;;
    --package) package=yes ;;
    --no-window) gui=OFF ;;
    -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "build-windows.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
jobs=${VELNAR_JOBS:-$(nproc)}

# What the cross build and its tests need from Debian.
needed=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis
        qt6-translations-l10n qt6-base-dev fonts-dejavu-core xvfb xauth x11-apps x11-utils python3)
missing=()
for p in "${needed[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "build-windows.sh: installing ${missing[*]}" >&2
  sudo=$([ "$(id -u)" -eq 0 ] || echo sudo)
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

qt=$(VELNAR_JOBS=$jobs scripts/windows/build-qt.sh)
# Qt's source package carries no translations: Qt's own Russian texts come
# from Debian's (the same version), into that Qt's translations folder, where
# the window and its suites look for them as on Linux.
if [ ! -f "$qt/translations/qtbase_ru.qm" ]; then
  mkdir -p "$qt/translations"
  cp /usr/share/qt6/translations/qtbase_ru.qm "$qt/translations/"
fi
dir=build-windows
opts=(-DCMAKE_BUILD_TYPE=Release -DVELNAR_TESTS=ON -DVELNAR_BENCHMARKS=OFF -DVELNAR_GUI=$gui
      -DVELNAR_SANITIZE=OFF -DVELNAR_FUZZ=OFF -DVELNAR_WERROR="${VELNAR_WERROR:-ON}"
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/scripts/windows/mingw-toolchain.cmake")
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
"$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
rm -rf "$dir/install"
cmake --install "$dir" --prefix "$dir/install" >/dev/null
echo "build-windows.sh: programs and what they need in $dir/install/bin" >&2

if [ "$test" = yes ]; then
  (cd "$dir" && ctest -j "$jobs" --output-on-failure)
  # The end-to-end checks compare with the Linux build's programs and use
  # its module simulator: those two alone (build/, as scripts/build.sh makes it).
  VELNAR_JOBS=$jobs scripts/build.sh release velnar velnar-module-sim
  scripts/windows/end-to-end.sh build "$dir"
fi
if [ "$package" = yes ]; then
  (cd "$dir" && cpack -C Release -B "$PWD" >/dev/null)
  ls "$dir"/velnar-configurator-*-win64.exe "$dir"/velnar-configurator-*-win64.zip
  # With --test, the installer is run too: install, use, uninstall.
  if [ "$test" = yes ]; then
    scripts/windows/installer-check.sh "$(ls "$dir"/velnar-configurator-*-win64.exe | head -1)"
  fi
fi
