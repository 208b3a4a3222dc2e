#!/usr/bin/env bash
# Sets up, builds and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The two programs only: the tests and benchmarks are for scripts/test.sh,
# which builds them in the same folder. A newer compiler's new warnings must
# not stop a user's build.
VELNAR_WERROR=OFF scripts/build.sh release velnar velnar-configurator
if [ -x build/bin/velnar-configurator ]; then
  exec build/bin/velnar-configurator "$@"
fi
# No window yet: show the factory default configuration on the command line.
exec build/bin/velnar show data/default.cnf
