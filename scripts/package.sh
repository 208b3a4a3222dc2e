#!/usr/bin/env bash
# Builds the two programs (no tests, no benchmarks) in build-package/ and packs
# them with the desktop entry, the icon and the file kinds into
# build/velnar-configurator_<version>_<arch>.deb, which installs with
#   sudo apt install ./build/velnar-configurator_*.deb
# Its dependencies (Qt 6 and what it needs) are read from the programs by
# dpkg-shlibdeps. VELNAR_WERROR=OFF lets a newer compiler's warnings pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh package
mkdir -p build
rm -f build/velnar-configurator_*.deb
cpack --config build-package/CPackConfig.cmake -B build-package/cpack
mv build-package/cpack/velnar-configurator_*.deb build/
ls -l build/velnar-configurator_*.deb
