#!/usr/bin/env bash
# ts-up-to-date.sh LUPDATE SRC_DIR FILE.ts -- LUPDATE_ARGS...
# lupdate run over SRC_DIR into a scratch copy of FILE.ts must give FILE.ts byte for byte: every
# marked text is in the file, none is left over, and the file is as the zelkor_lupdate target
# writes it.
set -euo pipefail
lupdate=$1 src=$2 ts=$3
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
"$lupdate" "$@" -target-language "$(sed -n 's/.*<TS [^>]*language="\([^"]*\)".*/\1/p' "$ts" | head -n 1)" \
  "$src" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
if ! cmp -s "$ts" "$copy"; then
  echo "$(basename "$ts") is not up to date with the texts of the program; run"
  echo "    cmake --build build --target zelkor_lupdate"
  echo "and translate the new texts. The difference:"
  diff "$ts" "$copy" | head -n 60
  exit 1
fi
echo "$(basename "$ts"): every marked text is in it"
