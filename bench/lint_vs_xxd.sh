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

# shellcheck source=timing.sh
. "$root/bench/timing.sh"
xxd_all() { cat "$work"/* | xxd; }
for ((r = 0; r < rounds; r++)); do
  timed lint "$tool" lint "$work" --lists "$lists"
  timed xxd xxd_all
done
printf 'files: %d, best of %d rounds\n' "$n" "$rounds"
report "zelkor-tool lint:" lint xxd
report "cat | xxd:" xxd xxd
ratios lint/xxd lint xxd
