#!/usr/bin/env bash
# Start-up time and resident memory of the editor with a file from the command line, against an
# empty Qt main window; both quit as soon as their window is shown. Run under a display
# (for example: xvfb-run -a -s "-screen 0 1280x800x24" bench/startup.sh build examples/sample.npc).
set -euo pipefail
build=${1:-build}; file=${2:-examples/sample.npc}; runs=${RUNS:-20}
editor=$build/src/app/zelkor; empty=$build/src/app/bench_empty_window

measure() {  # prints: mean milliseconds, mean peak resident kilobytes
  local total_ms=0 total_kb=0 i start end kb out
  out=$(mktemp)
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    /usr/bin/time -o "$out" -f '%M' "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    kb=$(tail -1 "$out")
    total_ms=$((total_ms + (end - start) / 1000000)); total_kb=$((total_kb + kb))
  done
  rm -f "$out"
  echo "$((total_ms / runs)) $((total_kb / runs))"
}

"$empty" >/dev/null 2>&1; ZELKOR_QUIT_WHEN_SHOWN=1 "$editor" "$file" >/dev/null 2>&1  # warm the caches
read -r empty_ms empty_kb < <(measure "$empty")
read -r editor_ms editor_kb < <(ZELKOR_QUIT_WHEN_SHOWN=1 measure "$editor" "$file")
echo "empty Qt main window : ${empty_ms} ms, ${empty_kb} KiB peak resident (mean of $runs)"
echo "zelkor with $file : ${editor_ms} ms, ${editor_kb} KiB peak resident"
awk -v a="$editor_ms" -v b="$empty_ms" -v c="$editor_kb" -v d="$empty_kb" \
  'BEGIN { printf "ratio: time %.2fx, memory %.2fx\n", a / b, c / d }'
