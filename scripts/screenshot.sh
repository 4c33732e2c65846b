#!/usr/bin/env bash
# Takes the README's screenshot: the editor under Xvfb on a copy of a real NPC script file
# with its dialogue file beside it, the trigger list shown and record 3 selected.
# Needs xvfb, imagemagick and xdotool.   scripts/screenshot.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="${2:-$root/docs/screenshot.png}"
data="$root/../shared/realdata/ja2-en-vanilla-slf"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp "$data/057.NPC" "$data/057.EDT" "$home/" && chmod u+w "$home"/*
printf 'Top=600\r\nLeft=600\r\nWidth=13500\r\nHeight=9000\r\nAutoLoad=1\r\nShowMessages=1\r\n' >"$home/Zelkor.ini"
export ZELKOR_HOME="$home" ZELKOR_BIN="$build/src/app/zelkor" SHOT="$home/shot.png"
xvfb-run -a -s "-screen 0 1024x700x24" bash -c '
  "$ZELKOR_BIN" "$ZELKOR_HOME/057.NPC" & sleep 2
  xdotool mousemove 200 200 click 1; xdotool key F5; sleep 0.5
  xdotool key KP_Add KP_Add; sleep 0.3; xdotool mousemove 460 95; sleep 1
  import -window root "$SHOT"; kill %1'
convert "$SHOT" -crop 900x600+40+40 +repage "$out"
echo "written: $out"
