#!/usr/bin/env bash
# Redraws the editor's icons with ImageMagick (they are committed; run this only to change them).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 64x64 xc:none -fill '#3a5f2a' -draw 'roundrectangle 2,2 61,61 10,10' -fill '#d8c27a' -draw 'roundrectangle 8,8 55,55 6,6' -fill '#2b3a1c' -font DejaVu-Sans-Bold -pointsize 44 -gravity center -annotate +0+2 'Z' zelkor.png
convert zelkor.png -resize 32x32 zelkor32.png
convert -size 48x48 xc:none -fill '#3a5f2a' -draw 'roundrectangle 1,1 46,46 8,8' -fill '#f0e6c0' -font DejaVu-Sans-Bold -pointsize 30 -gravity center -annotate +0+1 'Z' -fill '#c03020' -draw 'rectangle 6,38 41,42' about.png
convert -size 16x16 xc:none -fill white -stroke '#404040' -draw 'polygon 2,0 10,0 14,4 14,15 2,15' -fill '#d0d0d0' -draw 'polygon 10,0 10,4 14,4' -stroke none -fill '#3a7f2a' -draw 'rectangle 4,7 12,8' -draw 'rectangle 4,10 12,11' -draw 'rectangle 4,13 9,13' npcfile.png
