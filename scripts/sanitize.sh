#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests under them; any
# report fails its test. Usage: scripts/sanitize.sh [--readers] [build-folder]
#   (default)  everything but the benchmarks, and every test;
#   --readers  the platform layer, the libraries that read outside data (archives, data and
#              protocol files, link replies, messages, pages), the emulator, the host, the
#              calibration plug-ins, the check programs' framework (what both lines share,
#              each line's frame, the AKA programs' common part) and the two complete check
#              programs on it, Morvane and Quilbrex, with their tests, and every fuzz target:
#              what CI runs, as it fits CI's time on two cores. The other check programs are
#              that framework with their own tables, pages and sheets: their memory handling
#              is the framework's, which runs under the sanitizers through these.
# ZEMIL_TEST_JOBS: how many tests run at once (default: one per core).
# clang at -O1 with line tables only: a fast build with file and line in every report.
set -euo pipefail
cd "$(dirname "$0")/.."
READERS=(plat_tests tessaprim_tests halvorsk_tests wyrmbald_tests emulator_tests)
# Besides those, every test program of these folders, as the build lists them.
READER_FOLDERS='host|calibration|checks/common|checks/first_line|checks/second_line|checks/aka_shared|checks/morvane|checks/quilbrex'
subset=0
if [ "${1:-}" = "--readers" ]; then
  subset=1
  shift
fi
BUILD="${1:-build-sanitize}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# intercept_tls_get_addr=0: this clang's leak checker takes a dynamic TLS block that glibc's malloc
# placed 16 bytes past a page start for an old glibc block with a header before it, reads a bogus
# range from that "header" and crashes at exit while scanning it (seen with the 8-byte TLS of the
# JPEG library the image-format plug-in loads). Dynamic TLS blocks are heap blocks the thread's
# vector points to, so what they hold still counts as reachable without the interception.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:intercept_tls_get_addr=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/leaks.supp:print_suppressions=0}"

scripts/install-deps.sh

start=$(date +%s)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMIL_SANITIZE=ON \
      -DZEMIL_BUILD_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
selection=()
if [ $subset = 1 ]; then
  fuzzers=$(sed -n -e 's/^ *zemil_fuzzer(\([a-z_]*\) .*/\1/p' -e 's/^ *check_protocol_fuzzer(\([a-z_]*\))/\1_protocol_fuzzer/p' \
            $(git ls-files '*CMakeLists.txt'))
  READERS+=($(ninja -C "$BUILD" -t targets all |
              sed -n -E "s#^($READER_FOLDERS)/(.*/)?CMakeFiles/([A-Za-z0-9_]+_tests)\.dir/.*#\3#p" | sort -u))
  cmake --build "$BUILD" --target "${READERS[@]}" $fuzzers
  selection=(-L "^($(IFS='|'; echo "${READERS[*]}")|fuzz)\$")
else
  cmake --build "$BUILD"
fi
built=$(date +%s)
status=0
ctest --test-dir "$BUILD" --output-on-failure -j "${ZEMIL_TEST_JOBS:-$(nproc)}" --timeout 600 "${selection[@]}" || status=$?
done_at=$(date +%s)
echo "sanitized build time: $((built - start)) s, test time: $((done_at - built)) s"
exit $status
