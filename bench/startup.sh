#!/usr/bin/env bash
# Start-up time and resident memory of the editor with a file from the command line, against an
# empty Qt main window; both quit as soon as their first frame is drawn. The two run in turn, so that
# a change of the machine's load falls on both alike, and the medians are compared. Run under a
# display (for example: xvfb-run -a -s "-screen 0 1280x800x24" bench/startup.sh build examples/sample.npc).
set -euo pipefail
build=${1:-build}; file=${2:-examples/sample.npc}; runs=${RUNS:-20}
editor=$build/src/app/zelkor; empty=$build/src/app/bench_empty_window

out=$(mktemp)
trap 'rm -f "$out"' EXIT
once() {  # prints: milliseconds, peak resident kilobytes
  local start end
  start=$(date +%s%N)
  /usr/bin/time -o "$out" -f '%M' "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(tail -1 "$out")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"$empty" >/dev/null 2>&1; ZELKOR_QUIT_WHEN_SHOWN=1 "$editor" "$file" >/dev/null 2>&1  # warm the caches
empty_us=() empty_kb=() editor_us=() editor_kb=()
for ((i = 0; i < runs; i++)); do
  read -r us kb < <(once "$empty"); empty_us+=("$us"); empty_kb+=("$kb")
  read -r us kb < <(ZELKOR_QUIT_WHEN_SHOWN=1 once "$editor" "$file"); editor_us+=("$us"); editor_kb+=("$kb")
done
em_us=$(printf '%s\n' "${empty_us[@]}" | median); em_kb=$(printf '%s\n' "${empty_kb[@]}" | median)
ed_us=$(printf '%s\n' "${editor_us[@]}" | median); ed_kb=$(printf '%s\n' "${editor_kb[@]}" | median)
# The shared libraries each maps at start (the dynamic linker's count, without the vDSO).
libs() { ldd "$1" | grep -c '=> /' || true; }
awk -v a="$em_us" -v b="$em_kb" -v n="$runs" -v l="$(libs "$empty")" \
  'BEGIN { printf "empty Qt main window : %.1f ms, %d KiB peak resident, %d shared libraries (medians of %d)\n", a / 1000, b, l, n }'
awk -v a="$ed_us" -v b="$ed_kb" -v f="$file" -v l="$(libs "$editor")" \
  'BEGIN { printf "zelkor with %s : %.1f ms, %d KiB peak resident, %d shared libraries\n", f, a / 1000, b, l }'
awk -v a="$ed_us" -v b="$em_us" -v c="$ed_kb" -v d="$em_kb" \
  'BEGIN { printf "ratio: time %.2fx, memory %.2fx\n", a / b, c / d }'
