#!/usr/bin/env bash
# Measures CI as a two-core machine runs it: `.ci/run` in a clean clone of the committed HEAD,
# pinned to two cores, and then each step's time, its ten longest tests, the compiler cache's hits
# and the machine's load average during the run.
# Usage: scripts/ci-two-cores.sh [--warm | --cache DIR] [--cores A,B] [--keep]
#   (default)  an empty compiler cache of its own (a fresh machine);
#   --warm     the user's own compiler cache, as the developer's builds on this machine left it;
#   --cache    the compiler cache in DIR, made when missing and kept: a run with an empty DIR
#              and then one more with the same DIR measure a machine whose cache holds only
#              what its CI built;
#   --cores    the two cores to pin to (default 0,1);
#   --keep     keep the clone and its build folders afterwards.
# The whole output of the run goes to ci-two-cores.log in the scratch folder it names.
set -euo pipefail
cd "$(dirname "$0")/.."
warm=0
cache=""
cores=0,1
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --warm) warm=1 ;;
    --cache) cache=$(realpath -m "$2"); shift ;;
    --cores) cores=$2; shift ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--warm | --cache DIR] [--cores A,B] [--keep]" >&2; exit 2 ;;
  esac
  shift
done
if [ "$(taskset -c "$cores" nproc)" != 2 ]; then
  echo "--cores $cores does not name two cores this process may use" >&2
  exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/ci-two-cores.XXXXXX")
# Open to other users as a clone in a home folder is: a test runs a peer as another user.
chmod 755 "$scratch"
log=$scratch/ci-two-cores.log
git clone --quiet --no-hardlinks "$PWD" "$scratch/src"
git -C "$scratch/src" checkout --quiet --detach "$(git rev-parse HEAD)"
if [ -n "$cache" ]; then
  export CCACHE_DIR=$cache
  mkdir -p "$CCACHE_DIR"
elif [ $warm = 0 ]; then
  export CCACHE_DIR=$scratch/ccache
  mkdir "$CCACHE_DIR"
fi
# Only this run's compilations are counted, whichever cache it uses.
export CCACHE_STATSLOG=$scratch/ccache-stats.log
if [ -n "$cache" ]; then
  kind="the compiler cache in $cache ($(du -sh "$cache" | cut -f1))"
elif [ $warm = 1 ]; then
  kind="the user's compiler cache"
else
  kind="an empty compiler cache"
fi
echo "CI of $(git rev-parse --short HEAD) on cores $cores with $kind; output in $log"

# The machine's load average once a minute while CI runs: on a shared machine the pinned cores
# may not be the only busy ones, and the figures say so.
loads=$scratch/load-average.log
(while sleep 60; do cut -d' ' -f1 /proc/loadavg; done > "$loads") &
sampler=$!
status=0
taskset -c "$cores" "$scratch/src/.ci/run" > "$log" 2>&1 || status=$?
kill $sampler

grep -E '^(== CI step .*: [0-9]+ s|(sanitized )?build time: )' "$log" || true
# The ten longest tests of each step, from ctest's lines ("... Test #12: Name ...   Passed   3.21 sec").
awk '/^== CI step .* starts/ { step = $0; sub(/^== CI step \x27/, "", step); sub(/\x27 starts.*/, "", step) }
     / Test +#[0-9]+: / && / sec$/ { name = $0; sub(/.*Test +#[0-9]+: /, "", name); sub(/ \.+.*/, "", name)
                                    print step "\t" $(NF - 1) "\t" name }' "$log" |
  sort -t$'\t' -k1,1 -k2,2gr | awk -F'\t' 'n[$1]++ < 10 { printf "longest in %s: %8.1f s  %s\n", $1, $2, $3 }'
# Where each build's time went: ninja's own log of every step, summed by kind (two at once on
# two cores, so the sums are about twice the build's time), and its five longest steps.
for build in build build-sanitize; do
  ninja_log=$scratch/src/$build/.ninja_log
  [ -f "$ninja_log" ] || continue
  awk -v build=$build '!/^#/ { t = ($2 - $1) / 1000; out = $4
       if (out ~ /\.o$/) kind = "compile"
       else if (out ~ /(\.so|\.a)$/ || out ~ /^(bin|tests|benchmarks|fuzz)\/[^\/.]+$/) kind = "link"
       else if (out ~ /_autogen\//) kind = "moc"
       else kind = "other"
       sum[kind] += t; if (t > top[5]) { top[5] = t; name[5] = out
         for (i = 5; i > 1 && top[i] > top[i - 1]; i--) { x = top[i]; top[i] = top[i - 1]; top[i - 1] = x
                                                        y = name[i]; name[i] = name[i - 1]; name[i - 1] = y } } }
       END { printf "%s steps: compile %.0f s, link %.0f s, moc %.0f s, other %.0f s; longest:", build,
                    sum["compile"], sum["link"], sum["moc"], sum["other"]
             for (i = 1; i <= 5; i++) if (top[i]) printf " %s %.0f s%s", name[i], top[i], i < 5 ? "," : ""
             print "" }' "$ninja_log"
done
echo "load average (one minute, sampled each minute): $(sort -g "$loads" |
  awk '{ v[NR] = $1; sum += $1 } END { if (NR) printf "min %.1f, mean %.1f, max %.1f over %d samples", v[1], sum / NR, v[NR], NR }')"
echo "compiler cache: $(ccache --show-log-stats 2>/dev/null | grep -E '^ *(Hits|Misses):' | tr -s ' ' | paste -sd ',' -)"
echo "CI exit $status"
if [ $keep = 0 ]; then
  rm -rf "$scratch/src" "$scratch/ccache"
fi
exit $status
