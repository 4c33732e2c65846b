#!/usr/bin/env bash
# Times `zelkor-tool check` over a folder of 300 NPC script files and 300 dialogue files (copies
# of the real ones) against the hex dump a modder would read instead (`cat FOLDER/* | xxd`),
# side by side in one run.
#
#   bench/check_vs_xxd.sh [BUILD_DIR] [REALDATA_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
realdata="${2:-$root/../shared/realdata}"
rounds="${3:-10}"
tool="$build/src/tool/zelkor-tool"

work=$(mktemp -d)
lists=$(mktemp -d)  # no code list files: the built-in tables
trap 'rm -rf "$work" "$lists"' EXIT
mapfile -t npcs < <(find "$realdata" -type f -iname '*.npc' -size 1600c | sort)
mapfile -t edts < <(find "$realdata" -type f -iname '*.edt' | sort)
[ ${#npcs[@]} -gt 0 ] && [ ${#edts[@]} -gt 0 ] || { echo "no NPC or dialogue files under $realdata"; exit 1; }
# NNN.npc and NNN.EDT, so that the copies link to each other as a mod's files do.
for ((n = 0; n < 300; n++)); do
  name=$(printf '%03d' $n)
  cp "${npcs[$((n % ${#npcs[@]}))]}" "$work/$name.npc"
  cp "${edts[$((n % ${#edts[@]}))]}" "$work/$name.EDT"
done

# shellcheck source=timing.sh
. "$root/bench/timing.sh"
xxd_all() { cat "$work"/* | xxd; }
for ((r = 0; r < rounds; r++)); do
  timed check "$tool" check "$work" --lists "$lists"
  timed xxd xxd_all
done
printf 'files: %d NPC + %d dialogue (%s bytes), best of %d rounds\n' 300 300 "$(cat "$work"/* | wc -c)" "$rounds"
report "zelkor-tool check:" check xxd
report "cat | xxd:" xxd xxd
ratios check/xxd check xxd
