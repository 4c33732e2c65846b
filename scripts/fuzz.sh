#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time on a copy of
# its seed corpus (fuzz/corpus/<target>/). Any finding (crash, sanitizer report, failed
# property, leak, timeout) fails the script; the input that caused it is kept under
# <build>/fuzz-findings/.
#
#   scripts/fuzz.sh [BUILD_DIR] [SECONDS_PER_TARGET]     defaults: build-fuzz, 20
#
# Environment: FUZZ_TARGETS="fuzz_npc_file fuzz_settings" runs only those;
# FUZZ_BUILD_JOBS sets the build's parallelism and how many targets run at once (default: the
# number of processors).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-fuzz}"
[[ "$build" = /* ]] || build="$root/$build"
seconds="${2:-20}"
jobs="${FUZZ_BUILD_JOBS:-$(nproc)}"

export CC="${FUZZ_CC:-clang}" CXX="${FUZZ_CXX:-clang++}"
cmake -S "$root" -B "$build" -DZELKOR_FUZZ=ON -DZELKOR_BUILD_UI=OFF -DZELKOR_BUILD_TESTS=OFF \
  -DZELKOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz -j "$jobs"

# Undefined behaviour is a finding too, not just a printed warning.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

targets="${FUZZ_TARGETS:-$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')}"
findings="$build/fuzz-findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One fuzzer per processor at a time: each gets its full time, and the run takes the time of
# the targets divided by the processors instead of their sum.
run_target() {
  local t="$1"
  mkdir -p "$work/$t"
  [ -d "$root/fuzz/corpus/$t" ] && cp "$root/fuzz/corpus/$t/"* "$work/$t/" 2>/dev/null || true
  local status=0 dict=()
  # A target's dictionary (fuzz/<target>.dict) gives the mutations the words of its format.
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  (cd "$work" && "$build/fuzz/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
     -print_final_stats=1 -artifact_prefix="$findings/$t-" "$work/$t" >"$findings/$t.log" 2>&1) || status=$?
  echo "$status" >"$work/$t.status"
}

running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "== $t: ${seconds}s"
  run_target "$t" &
  running=$((running + 1))
done
wait || true

failed=()
for t in $targets; do
  log="$findings/$t.log"
  if [ "$(cat "$work/$t.status" 2>/dev/null)" = 0 ]; then
    echo "   $t:"
    grep -h 'stat::number_of_executed_units' "$log" | sed "s/^/   /" || true
  else
    echo "!! $t found a problem; log: $log" >&2
    grep -hE 'ERROR|runtime error|property failed|SUMMARY|Test unit written' "$log" | head -n 20 >&2 || true
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no findings"
