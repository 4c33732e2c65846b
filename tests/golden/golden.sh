#!/usr/bin/env bash
# The Russian outputs of the tool and the manual, byte for byte as they were before the program
# learned other languages. "write" records them, "check" compares the current build with them.
#   golden.sh write|check TOOL MANUAL_HTML [REALDATA]
# Outputs of the real game files need ../shared/realdata; without it only the code lists and
# the manual are compared.
set -euo pipefail
mode=$1 tool=$(realpath "$2") manual=$(realpath "$3") real=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The specified program speaks Russian under a C locale and with no choice made.
export LC_ALL=C LANG=C
unset LANGUAGE LC_MESSAGES ZELKOR_LANG || true
export ZELKOR_HOME="$work/home"
mkdir -p "$ZELKOR_HOME" "$work/out/codes" "$work/out/manual"

run() {  # run OUTPUT COMMAND...: stdout, stderr and the exit status in one file
  local out=$1; shift
  local rc=0
  "$@" >"$out" 2>"$out.err" || rc=$?
  { printf 'exit %d\n' "$rc"; cat "$out.err"; } >>"$out"
  rm -f "$out.err"
}

for k in N T I Qi Qo A R; do run "$work/out/codes/$k.txt" "$tool" codes "$k"; done
cp "$manual" "$work/out/manual/Zelkor.html"

if [ -n "$real" ] && [ -d "$real" ]; then
  mkdir -p "$work/out/real"
  # Paths relative to the real files' folder, so that the outputs do not depend on where it lies.
  cd "$real"
  real=.
  while IFS= read -r f; do
    rel=${f#"$real"/}; key=${rel//\//__}
    run "$work/out/real/$key.describe" "$tool" describe "$f"
    run "$work/out/real/$key.describe.json" "$tool" describe "$f" --json
    run "$work/out/real/$key.lint" "$tool" lint "$f"
    run "$work/out/real/$key.info" "$tool" info "$f"
  done < <(find "$real" -type f -iname '*.npc' | LC_ALL=C sort)
  while IFS= read -r f; do
    rel=${f#"$real"/}; key=${rel//\//__}
    base=$(basename "$f")
    kind=npc
    case "$base" in [dD]_*) kind=comments ;; [cC][iI][vV]*) kind=civ ;; esac
    run "$work/out/real/$key.edt-info" "$tool" edt info "$f" --kind "$kind"
    run "$work/out/real/$key.edt-dump" "$tool" edt dump "$f" --kind "$kind"
  done < <(find "$real" -type f -iname '*.edt' | LC_ALL=C sort)
fi

archive="$here/russian-outputs.tar.gz"
case "$mode" in
  write)
    tar -C "$work/out" --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 -cf - . | gzip -9n >"$archive"
    echo "recorded $(find "$work/out" -type f | wc -l) outputs in $archive"
    ;;
  check)
    mkdir -p "$work/want"
    tar -C "$work/want" -xzf "$archive"
    status=0
    for sub in codes manual real; do
      [ -d "$work/out/$sub" ] || { echo "skipped: $sub (no ../shared/realdata)"; continue; }
      if ! diff -r "$work/want/$sub" "$work/out/$sub" >"$work/diff.txt"; then
        echo "Russian outputs of $sub differ from the recorded ones:"; head -c 6000 "$work/diff.txt"; status=1
      fi
    done
    [ "$status" = 0 ] && echo "every recorded Russian output is unchanged"
    exit "$status"
    ;;
esac
