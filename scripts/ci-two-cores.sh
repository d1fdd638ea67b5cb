#!/usr/bin/env bash
# Measures CI as a two-core machine runs it: `.ci/run` in a clean clone of the committed HEAD,
# pinned to two cores, and then each step's time and the compiler cache's hits.
# Usage: scripts/ci-two-cores.sh [--warm] [--cores A,B] [--keep]
#   (default)  an empty compiler cache of its own (a fresh machine);
#   --warm     the user's own compiler cache, as the developer's builds on this machine left it;
#   --cores    the two cores to pin to (default 0,1);
#   --keep     keep the clone and its build folders afterwards.
# The whole output of the run goes to ci-two-cores.log in the scratch folder it names.
set -euo pipefail
cd "$(dirname "$0")/.."
warm=0
cores=0,1
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --warm) warm=1 ;;
    --cores) cores=$2; shift ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--warm] [--cores A,B] [--keep]" >&2; exit 2 ;;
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
if [ $warm = 0 ]; then
  export CCACHE_DIR=$scratch/ccache
  mkdir "$CCACHE_DIR"
fi
# Only this run's compilations are counted, whichever cache it uses.
export CCACHE_STATSLOG=$scratch/ccache-stats.log
echo "CI of $(git rev-parse --short HEAD) on cores $cores, $([ $warm = 1 ] && echo warm || echo empty)" \
     "compiler cache; output in $log"

status=0
taskset -c "$cores" "$scratch/src/.ci/run" > "$log" 2>&1 || status=$?

grep -E '^(== CI step .*: [0-9]+ s|(sanitized )?build time: )' "$log" || true
echo "compiler cache: $(ccache --show-log-stats 2>/dev/null | grep -E '^ *(Hits|Misses):' | tr -s ' ' | paste -sd ',' -)"
echo "CI exit $status"
if [ $keep = 0 ]; then
  rm -rf "$scratch/src" "$scratch/ccache"
fi
exit $status
