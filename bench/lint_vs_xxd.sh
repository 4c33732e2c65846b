#!/usr/bin/env bash
# Times `zelkor-tool lint` over a folder of about 1000 real NPC files against the hex dump a
# modder would read instead (`cat FOLDER/* | xxd`), side by side in one run.
#
#   bench/lint_vs_xxd.sh [BUILD_DIR] [REALDATA_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
realdata="${2:-$root/../shared/realdata}"
rounds="${3:-10}"
tool="$build/src/tool/zelkor-tool"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find "$realdata" -type f -iname '*.npc' | sort)
[ ${#sources[@]} -gt 0 ] || { echo "no NPC files under $realdata"; exit 1; }
n=0
while [ $n -lt 1000 ]; do
  for f in "${sources[@]}"; do
    [ $n -ge 1000 ] && break
    cp "$f" "$work/$(printf '%04d' $n).npc"
    n=$((n + 1))
  done
done
lists=$(mktemp -d)  # no code list files: the built-in tables
trap 'rm -rf "$work" "$lists"' EXIT

now() { date +%s.%N; }
best_lint=999; best_xxd=999
for ((r = 0; r < rounds; r++)); do
  t0=$(now); "$tool" lint "$work" --lists "$lists" >/dev/null || [ $? -eq 1 ]; t1=$(now)
  cat "$work"/* | xxd >/dev/null; t2=$(now)
  l=$(echo "$t1 - $t0" | bc -l); x=$(echo "$t2 - $t1" | bc -l)
  (( $(echo "$l < $best_lint" | bc -l) )) && best_lint=$l
  (( $(echo "$x < $best_xxd" | bc -l) )) && best_xxd=$x
done
printf 'files: %d, best of %d rounds\n' "$n" "$rounds"
printf 'zelkor-tool lint:  %.1f ms\n' "$(echo "$best_lint * 1000" | bc -l)"
printf 'cat | xxd:         %.1f ms\n' "$(echo "$best_xxd * 1000" | bc -l)"
printf 'ratio lint/xxd:    %.2f\n' "$(echo "$best_lint / $best_xxd" | bc -l)"
