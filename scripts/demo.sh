#!/usr/bin/env bash
# Builds the host program and starts it against the instrument emulator. The emulator serves a
# pseudo-terminal named COM5; the host runs with a private registry and runtime folder, so the
# user's own settings are never touched. Usage: [DEVICE=name] scripts/demo.sh [build-folder], where
# DEVICE names the device under test, a profile of emulator/devices (pvz90 when not given).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
PORT=COM5
DEVICE="${DEVICE:-pvz90}"
if [[ "$DEVICE" == */* || ! -f "emulator/devices/$DEVICE.txt" ]]; then
    echo "no device profile emulator/devices/$DEVICE.txt; there are:" $(cd emulator/devices && ls *.txt | sed 's/\.txt$//') >&2
    exit 2
fi

scripts/install-deps.sh
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target hollcarn morvane quilbrex dastrel wistrop caldrovin yarvendel fentrasp gorlimb tornwiske brennik pelmirast sabrintel zemil-emulator

DEMO="$(mktemp -d "${TMPDIR:-/tmp}/zemil-demo.XXXXXX")"
chmod 700 "$DEMO"
mkdir -m 700 "$DEMO/run" "$DEMO/data"
export ZEMIL_REGISTRY_DIR="$DEMO" ZEMIL_RUNTIME_DIR="$DEMO/run" ZEMIL_DATA_DIR="$DEMO/data"

# The emulated instrument's factory coefficient file (what the host's "load factory
# coefficients" command copies out of its flash) is the current one, so the meters read volts.
COEFFICIENTS="$DEMO/data/1001.cfg"
cp emulator/data/factory_coefficients.cfg "$COEFFICIENTS"

# The host's link port, as its Parameters dialog would keep it, and the current coefficient file.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\software\\Talvirex\\Zemil KLD\\Link\\PORT]\r\n"NAME"="%s"\r\n\r\n' \
    "$PORT" > "$DEMO/HKEY_CURRENT_USER.reg"
printf '[HKEY_CURRENT_USER\\software\\Talvirex\\Zemil KLD\\Option]\r\n"CfgFileName"="%s"\r\n\r\n' \
    "$COEFFICIENTS" >> "$DEMO/HKEY_CURRENT_USER.reg"

# The device check programs in the host's "Special" key, as the package enters them (the
# registry keeps its texts in code page 1251).
iconv -f UTF-8 -t CP1251 packaging/HKEY_LOCAL_MACHINE.reg > "$DEMO/HKEY_LOCAL_MACHINE.reg"

# The instrument's own loop-backs, as the self-tests' schemes wire them: the HF generator into
# the HF voltmeter and the selective voltmeter, the LF generator (and the DC source, the LF
# generator standing still) into the LF voltmeter, the contact of relay K1 on D1 and that of K2
# on D2 (each closed while its relay is on); the external reference source ("ext LEVEL
# FREQUENCY" on the emulator's input) and the calibrator reach every meter, as the operator
# moves their lead from input to input.
LOOPBACKS=(--wire "relay 0 0 20" --wire "relay 1 1 20")
for meter in lf-u lf-i lf-fu lf-fi hf-i hf-fi; do LOOPBACKS+=(--wire "gain hf $meter 0"); done
for meter in lf-i lf-fi hf-u hf-i hf-fu hf-fi selv-1 selv-2; do LOOPBACKS+=(--wire "gain lf $meter 0"); done

# The emulator reads commands on its standard input: keep it open until the host has ended.
# The device under test (a ПВЗ-90 unless DEVICE names another) stands on its sockets while a
# check program shows a check's sheet (its scheme page is the wiring); "select NAME" written to
# $DEMO/emulator.in lays a section of its profile over the rest (an operator's action).
mkfifo "$DEMO/emulator.in"
"$BUILD/bin/zemil-emulator" --com "$PORT" "${LOOPBACKS[@]}" \
    --device "$BUILD/bin/devices/$DEVICE.txt" --device-on-sheet \
    < "$DEMO/emulator.in" > "$DEMO/emulator.out" &
EMULATOR=$!
exec 3> "$DEMO/emulator.in"
# Whatever ends first, the host or the emulator, the demo ends whole: an emulator that has died
# reads no "quit" (the write is a subshell's, whose broken pipe ends only it), and the settings
# folder goes in every case.
cleanup() {
    trap - EXIT
    (echo quit >&3) 2>/dev/null || true
    exec 3>&-
    wait "$EMULATOR" 2>/dev/null || true
    rm -rf "$DEMO"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
for _ in $(seq 50); do
    [ -s "$DEMO/emulator.out" ] && break
    sleep 0.1
done
echo "emulator on $(head -n 1 "$DEMO/emulator.out") as $PORT; settings in $DEMO"
status=0
"$BUILD/bin/hollcarn" || status=$?
exit "$status"
