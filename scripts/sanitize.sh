#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in its own build folder and runs it there. Any sanitizer report fails the run.
#
#   scripts/sanitize.sh [BUILD_DIR]      default: build-asan
#
# Environment: SANITIZE_JOBS sets the build's and ctest's parallelism (default: the number of
# processors).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-asan}"
[[ "$build" = /* ]] || build="$root/$build"
jobs="${SANITIZE_JOBS:-$(nproc)}"

# -O1 with line tables only: the sanitizers' usual setting, and much quicker to build than -O2 -g.
cmake -S "$root" -B "$build" -DZELKOR_SANITIZE=ON -DZELKOR_BUILD_TESTS=ON -DZELKOR_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" >/dev/null
cmake --build "$build" -j "$jobs"

# Leaks are errors. The suppression file names system libraries only (see there why); our own
# code is never suppressed.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The core tests as they are. The UI tests with full stack unwinding on every allocation, so
# that a leak inside Qt's own threads carries the Qt library frames the suppressions match
# (the quick unwinder stops at the first frame of a library built without frame pointers).
# The load test opens and saves a thousand files through the window and never starts Qt's
# sound or network threads; full unwinding would make it ten times slower, so it keeps the
# quick unwinder (and its leaks are still errors, matched or not).
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^ui_' || status=1
ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -R '^ui_' -E '^ui_ReliabilityLoadTest$' || status=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" -R '^ui_ReliabilityLoadTest$' || status=1
exit $status
