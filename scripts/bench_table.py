#!/usr/bin/env python3
"""The table of scripts/bench.sh: each figure beside the floor measured in the same run, their
ratio and its goal, from the Google Benchmark JSON files <name>.<run>.json in a folder."""
import json
import statistics
import sys
from pathlib import Path

# Each row: the figure, (file, benchmark, value) of the figure and of its floor, the goal for the
# ratio (None: shown for its size only). The value is a counter's name or "time" (the real time
# per iteration).
def host_rows(shown):
    """The host's idle figures over their Qt loop floors, headless or on a display."""
    source = "idle_shown" if shown else "idle"
    where = "shown" if shown else "headless"
    floor = lambda period, line, dot, qt=1: (
        source, f"PacedFloor/qt:{qt}/period_ms:{period}/line:{line}/dot:{dot}/iterations:1", "cpu_percent")
    host = lambda stopwatch, windows: (source, f"HostIdle/stopwatch:{stopwatch}/windows:{windows}/iterations:1", "cpu_percent")
    return [
        # Each over the Qt loop making the host's own exchanges and changing a dot at each scanning
        # step: the floor of what it has to do.
        (f"idle host, {where}, %", host(0, 0), floor(75, 1, 1), 1.2),
        (f"idle host, 8 windows, {where}, %", host(0, 1), floor(75, 2, 1), 1.2),
        (f"stop-watch host, {where}, %", host(1, 0), floor(10, 1, 1), 1.2),
        # The same figures over lesser floors, and what the floors' parts cost.
        (f"idle host over 1 byte each 75 ms, {where}", host(0, 0), floor(75, 0, 0), None),
        (f"8 windows over 1 byte each 75 ms, {where}", host(0, 1), floor(75, 0, 0), None),
        (f"stop-watch over 1 byte each 10 ms, {where}", host(1, 0), floor(10, 0, 0), None),
        (f"idle host over its traffic's loop, {where}", host(0, 0), floor(75, 1, 0), None),
        (f"8 windows over their traffic's loop, {where}", host(0, 1), floor(75, 2, 0), None),
        (f"stop-watch over its traffic's loop, {where}", host(1, 0), floor(10, 1, 0), None),
        (f"idle host's traffic over 1 byte, {where}", floor(75, 1, 0), floor(75, 0, 0), None),
        (f"a dot each 75 ms over no dot, {where}", floor(75, 1, 1), floor(75, 1, 0), None),
        (f"Qt loop 75 ms over C loop, {where}", floor(75, 0, 0), floor(75, 0, 0, qt=0), None),
        (f"Qt loop 10 ms over C loop, {where}", floor(10, 0, 0), floor(10, 0, 0, qt=0), None),
    ]


ROWS = host_rows(False) + host_rows(True) + [
    # A status pane's tick with cold caches over a bare dot changed through the backing store.
    ("status pane tick, cold, headless, us", ("pane", "PaneTick/iterations:400", "time"),
     ("pane", "BareDotTick/iterations:400", "time"), None),
    ("status pane tick, cold, shown, us", ("pane_shown", "PaneTick/iterations:400", "time"),
     ("pane_shown", "BareDotTick/iterations:400", "time"), None),
    ("cross-process send, us", ("message", "CrossProcessSend/repeats:5", "time"),
     ("message", "BareSocketRoundTrip/polled:1/repeats:5", "time"), 1.5),
    ("bare socket: poll over read, us", ("message", "BareSocketRoundTrip/polled:1/repeats:5", "time"),
     ("message", "BareSocketRoundTrip/polled:0/repeats:5", "time"), None),
    ("link block exchange (27), us", ("link", "BM_BlockExchangeOverPty/real_time", "time"),
     ("link", "BM_BareBlockExchangeOverPty/real_time", "time"), None),
    ("link nibble exchange (27), us", ("link", "BM_NibbleExchangeOverPty/real_time", "time"),
     ("link", "BM_BareNibbleExchangeOverPty/real_time", "time"), None),
    ("bare block over bare byte, us", ("link", "BM_BareBlockExchangeOverPty/real_time", "time"),
     ("link", "BM_BareByteOverPty/real_time", "time"), None),
    ("link paced every 10 ms, cpu us", ("link", "BM_PacedBlockExchangeOverPty/iterations:5/real_time", "cpu_us"),
     ("link", "BM_PacedBareBlockExchangeOverPty/iterations:5/real_time", "cpu_us"), None),
]
CHECK_ROWS = [
    (f"check {check} run ({kind}), software s", ("checks", f"Check{check}/iterations:1/manual_time", "software_s"),
     ("checks", f"Check{check}/iterations:1/manual_time", "wire_s"), 0.05)
    for check, kind in ((140, "level search"), (143, "sweep"))
]
UNITS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def results(folder, name, run):
    path = folder / f"{name}.{run}.json"
    if not path.exists():
        return {}
    try:
        benches = json.loads(path.read_text()).get("benchmarks", [])
    except json.JSONDecodeError:
        return {}  # a run broken off
    found = {}
    for bench in benches:
        if bench.get("error_occurred"):
            continue
        kind = bench.get("aggregate_name", "")
        if kind not in ("", "median"):
            continue
        found[bench.get("run_name", bench["name"])] = bench
    return found


def value(bench, field):
    if bench is None:
        return None
    if field == "time":
        return bench["real_time"] * UNITS.get(bench.get("time_unit", "ns"), 1e-3)
    return bench.get(field)


def sweep_rows(runs):
    names = sorted({name for found in runs for name in found.get("sweep", {})})
    rows = []
    for name in names:
        rows.append((f"sweep {name.split('/')[0].removeprefix('BM_')}, sw ms/pt",
                     ("sweep", name, "software_ms"), ("sweep", name, "wire_ms_per_point"), 0.05))
    return rows


def software_ms(bench):
    if bench is None:
        return None
    return bench.get("gui_ms_per_point", 0.0) + bench.get("worker_ms_per_point", 0.0)


def pick(found, source):
    name, bench_name, field = source
    bench = found.get(name, {}).get(bench_name)
    return software_ms(bench) if field == "software_ms" else value(bench, field)


def main():
    folder = Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    runs = [{name: results(folder, name, run) for name in ("idle", "idle_shown", "pane", "pane_shown", "message", "link", "sweep", "checks")}
            for run in range(1, count + 1)]
    load = folder / "load.txt"
    if load.exists():
        print(load.read_text().rstrip())
    header = f"{'figure':48} {'figure':>10} {'floor':>10} {'ratio min':>9} {'median':>7} {'max':>7} {'goal':>6}"
    print(header)
    print("-" * len(header))
    for title, figure, floor, goal in ROWS + sweep_rows(runs) + CHECK_ROWS:
        pairs = [(pick(found, figure), pick(found, floor)) for found in runs]
        pairs = [(f, b) for f, b in pairs if f is not None and b]
        if not pairs:
            continue
        ratios = [f / b for f, b in pairs]
        met = "" if goal is None else ("<= %.2f %s" % (goal, "ok" if statistics.median(ratios) <= goal else "MISSED"))
        print(f"{title:48} {statistics.median(f for f, _ in pairs):10.4g} {statistics.median(b for _, b in pairs):10.4g}"
              f" {min(ratios):9.3f} {statistics.median(ratios):7.3f} {max(ratios):7.3f}  {met}")


if __name__ == "__main__":
    main()
