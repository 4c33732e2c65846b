#!/usr/bin/env bash
# Times `zelkor-tool diff` of two mod folders of 300 NPC and 300 dialogue files (copies of the
# real files, every tenth one changed in the second folder) against `cmp` over the same 600
# pairs run one after another, side by side in one run.
#
#   bench/diff_vs_cmp.sh [BUILD_DIR] [REALDATA_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
realdata="${2:-$root/../shared/realdata}"
rounds="${3:-5}"
tool="$build/src/tool/zelkor-tool"

work=$(mktemp -d)
lists=$(mktemp -d)  # no code list files: the built-in tables
trap 'rm -rf "$work" "$lists"' EXIT
mkdir -p "$work/a" "$work/b"
mapfile -t npcs < <(find "$realdata" -type f -iname '*.npc' | sort)
mapfile -t edts < <(find "$realdata" -type f -iname '*.edt' | sort)
[ ${#npcs[@]} -gt 0 ] && [ ${#edts[@]} -gt 0 ] || { echo "no NPC or dialogue files under $realdata"; exit 1; }

# Byte at offset in file set to value (octal escape for printf).
patch() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

for ((n = 0; n < 300; n++)); do
  name=$(printf '%03d' $n)
  cp "${npcs[$((n % ${#npcs[@]}))]}" "$work/a/$name.npc"
  cp "$work/a/$name.npc" "$work/b/$name.npc"
  cp "${edts[$((n % ${#edts[@]}))]}" "$work/a/$name.EDT"
  cp "$work/a/$name.EDT" "$work/b/$name.EDT"
  if ((n % 10 == 0)); then
    patch "$work/b/$name.npc" $((6 * 32 + 4)) '\050'  # record 7, bytes 05-06
    patch "$work/b/$name.EDT" 0 '\102'                 # the first letter of phrase 0
  fi
done
mapfile -t pairs < <(cd "$work/a" && ls)

now() { date +%s.%N; }
best_diff=999; best_cmp=999
for ((r = 0; r < rounds; r++)); do
  t0=$(now); "$tool" diff "$work/a" "$work/b" --lists "$lists" >/dev/null || [ $? -eq 1 ]; t1=$(now)
  for f in "${pairs[@]}"; do cmp -s "$work/a/$f" "$work/b/$f" || true; done; t2=$(now)
  d=$(echo "$t1 - $t0" | bc -l); c=$(echo "$t2 - $t1" | bc -l)
  (( $(echo "$d < $best_diff" | bc -l) )) && best_diff=$d
  (( $(echo "$c < $best_cmp" | bc -l) )) && best_cmp=$c
done
changed=$("$tool" diff "$work/a" "$work/b" --lists "$lists" | grep -c "^+++ " || true)
printf 'pairs: %d (%d files differ), best of %d rounds\n' "${#pairs[@]}" "$changed" "$rounds"
printf 'zelkor-tool diff:  %.1f ms\n' "$(echo "$best_diff * 1000" | bc -l)"
printf 'cmp, one by one:   %.1f ms\n' "$(echo "$best_cmp * 1000" | bc -l)"
printf 'ratio diff/cmp:    %.3f\n' "$(echo "$best_diff / $best_cmp" | bc -l)"
