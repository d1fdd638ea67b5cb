#!/usr/bin/env bash
# Runs the benchmarks that have a floor beside them and prints one table: each figure, the floor
# measured in the same run, their ratio and the goal for it; with several runs the ratio's
# minimum, median and maximum. Same-run ratios are what counts on a shared machine: absolute
# figures move with its load, which the table states.
# Usage: scripts/bench.sh [build-folder] [runs]   (3 runs unless told)
# The shown host is measured on $DISPLAY, or on an Xvfb server of its own when one is installed;
# without either only the headless figures are taken.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
RUNS="${2:-3}"
OUT="$BUILD/bench"
PROGRAMS=(host_idle_benchmark status_pane_benchmark plat_message_benchmark link_benchmark measure_sweep_benchmark check_run_benchmark)

cmake --build "$BUILD" --target "${PROGRAMS[@]}" hollcarn
mkdir -p "$OUT"
rm -f "$OUT"/*.json "$OUT"/load.txt

xvfb=""
display="${DISPLAY:-}"
if [ -z "$display" ] && command -v Xvfb >/dev/null; then
  display=":$((100 + RANDOM % 800))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  sleep 1
fi

# run <name> <folder/program> [arguments...]: one program's results of this run into
# $OUT/<name>.<run>.json
run() {
  local name="$1" program="$2"
  shift 2
  "$BUILD/$program" --benchmark_out="$OUT/$name.$r.json" --benchmark_out_format=json "$@" >/dev/null 2>&1 ||
    echo "bench: $program failed in run $r" >&2
}

for r in $(seq 1 "$RUNS"); do
  echo "run $r: $(cut -d' ' -f1-3 /proc/loadavg) (load average, $(nproc --all) cores, this run on $(nproc))" >>"$OUT/load.txt"
  QT_QPA_PLATFORM=offscreen run idle benchmarks/host_idle_benchmark
  QT_QPA_PLATFORM=offscreen run pane benchmarks/status_pane_benchmark
  if [ -n "$display" ]; then
    # The floors' windows put their images on the display as the host does (its main sets
    # QT_XCB_NO_MITSHM).
    DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 run idle_shown benchmarks/host_idle_benchmark
    DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 run pane_shown benchmarks/status_pane_benchmark
  fi
  QT_QPA_PLATFORM=offscreen run message benchmarks/plat_message_benchmark --benchmark_filter='CrossProcessSend|BareSocket'
  QT_QPA_PLATFORM=offscreen run link benchmarks/link_benchmark --benchmark_filter='OverPty'
  QT_QPA_PLATFORM=offscreen run sweep benchmarks/measure_sweep_benchmark
  # The checks' program lives in the tests' folder, beside the check programs' help pages.
  QT_QPA_PLATFORM=offscreen run checks tests/check_run_benchmark
done
python3 scripts/bench_table.py "$OUT" "$RUNS"
