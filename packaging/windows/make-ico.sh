#!/usr/bin/env bash
# make-ico.sh OUT.ico IMAGE.png...: a Windows icon file holding the PNG images as they are (the
# form Windows reads since Vista), for the program's and the installer's icons.
set -euo pipefail
out=$1
shift
le16() { printf "\\$(printf '%03o' $(($1 & 255)))\\$(printf '%03o' $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
# The width and height of a PNG: big-endian words at bytes 16 and 20 of its header.
dimension() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
{
  le16 0; le16 1; le16 $#
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    w=$(dimension "$png" 16)
    h=$(dimension "$png" 20)
    size=$(stat -c %s "$png")
    # A side of 256 is written as 0.
    printf "\\$(printf '%03o' $((w & 255)))\\$(printf '%03o' $((h & 255)))\\000\\000"
    le16 1; le16 32; le32 "$size"; le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} >"$out.tmp"
mv "$out.tmp" "$out"
