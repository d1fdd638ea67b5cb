#!/usr/bin/env bash
# Builds the host program and starts it against the instrument emulator.
set -euo pipefail
echo "The host program and the instrument emulator are not built yet." >&2
exit 1
