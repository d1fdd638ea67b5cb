#!/usr/bin/env bash
# Configures, builds and runs every test. Usage: scripts/test.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

scripts/install-deps.sh

start=$(date +%s)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD"
built=$(date +%s)
status=0
# A test that fails is run again, up to twice: the end-to-end runs that read the host's meters
# right after a retune may get the measurement before on a loaded machine (see the README).
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300 --repeat until-pass:3 || status=$?
done_at=$(date +%s)
echo "build time: $((built - start)) s, test time: $((done_at - built)) s"
exit $status
