#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW) from Debian's own qt6-base source, once,
# into a cache outside the checkout, keyed by version and options; prints the
# prefix. A later run finds the finished prefix and builds nothing;
# build-qt.sh --cached prints the prefix only when it is there, else exits 1.
#   VELNAR_QT_CACHE  the cache folder (default ~/.cache/velnar)
#   VELNAR_JOBS      parallel compile jobs (default: every core)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=6.4.2
# Bump when the options below change, so a stale prefix is never reused.
options_key=opts1
cache=${VELNAR_QT_CACHE:-$HOME/.cache/velnar}
prefix=$cache/qt-$version-mingw64-$options_key
jobs=${VELNAR_JOBS:-$(nproc)}

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
# --cached: only say whether the finished Qt is there (exit 1 when not).
if [ "${1:-}" = --cached ]; then
  exit 1
fi

work=$cache/qt-$version-build
mkdir -p "$work"
# One build at a time: a second one would wipe the build folder under the
# first. The lock covers runs of this script; the look at the processes'
# folders also catches a build started some other way.
exec 8> "$work.lock"
for proc in /proc/[0-9]*; do
  case "$(readlink "$proc/cwd" 2> /dev/null)" in
    "$work" | "$work"/*) busy=yes ;;
  esac
done
if ! flock -n 8 || [ "${busy:-}" = yes ]; then
  echo "build-qt.sh: Qt is being built already (log: $work/build.log); run again once it is done" >&2
  exit 1
fi
cd "$work"
if [ ! -d src ]; then
  # The same Debian repository the machine already uses, as a source entry.
  if ! apt-get source --download-only -qq qt6-base="$version+dfsg-10" >/dev/null 2>&1 \
     && ! apt-get source --download-only -qq qt6-base >/dev/null 2>&1; then
    list=/etc/apt/sources.list.d/velnar-debian-src.sources
    cat > "$list" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    apt-get update -qq
    apt-get source --download-only -qq qt6-base >/dev/null
  fi
  rm -rf src.tmp && mkdir src.tmp
  tar -xf qt6-base_"$version"*.orig.tar.xz -C src.tmp --strip-components=1
  mv src.tmp src
fi

rm -rf build && mkdir build
cmake -S src -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_tabletevent=OFF > "$work/configure.log" 2>&1 \
  || { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build build -j "$jobs" > "$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install build > "$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf build
echo "$prefix"
