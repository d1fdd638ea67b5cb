#!/usr/bin/env bash
# Configures, builds and runs every test. Usage: scripts/test.sh [build-folder]
# ZEMIL_TEST_JOBS: how many tests run at once (default: one per core).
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
ctest --test-dir "$BUILD" --output-on-failure -j "${ZEMIL_TEST_JOBS:-$(nproc)}" --timeout 300 || status=$?
done_at=$(date +%s)
echo "build time: $((built - start)) s, test time: $((done_at - built)) s"
exit $status
