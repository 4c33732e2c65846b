#!/usr/bin/env bash
# Redraws the dialogue pane's toolbar icons with ImageMagick (they are committed; run this only
# to change them). 32x32, drawn plain so that they stay readable when scaled to 16 pixels.
set -euo pipefail
cd "$(dirname "$0")"
page=(-fill white -stroke '#404040' -strokewidth 1.5 -draw 'polygon 6,2 20,2 27,9 27,30 6,30'
      -fill '#d0d0d0' -draw 'polygon 20,2 20,9 27,9')
lines=(-stroke none -fill '#3a5f9a' -draw 'rectangle 10,13 23,14' -draw 'rectangle 10,18 23,19'
       -draw 'rectangle 10,23 18,24')
arrow=(-fill '#2f7f3a' -stroke '#1c4a22' -strokewidth 1)

convert -size 32x32 xc:none -fill '#e8c860' -stroke '#806020' -strokewidth 1.5 \
  -draw 'polygon 2,6 12,6 14,9 29,9 29,28 2,28' -fill '#f4dc80' -draw 'polygon 6,14 31,14 27,28 2,28' open.png
convert -size 32x32 xc:none "${page[@]}" "${lines[@]}" -fill '#f0b020' -stroke '#a06000' -strokewidth 1 \
  -draw 'polygon 24,17 26,22 31,23 27,26 28,31 24,28 20,31 21,26 17,23 22,22' new.png
convert -size 32x32 xc:none -fill '#3a5f9a' -stroke '#1c2f50' -strokewidth 1.5 -draw 'roundrectangle 3,3 28,28 3,3' \
  -stroke none -fill '#f0f0f0' -draw 'rectangle 8,5 23,14' -fill '#c8c8c8' -draw 'rectangle 9,19 22,27' \
  -fill '#3a5f9a' -draw 'rectangle 17,21 20,26' save.png
convert -size 32x32 xc:none "${page[@]}" "${lines[@]}" -fill '#c03020' -draw 'rectangle 0,22 17,31' \
  -fill white -font DejaVu-Sans-Bold -pointsize 8 -annotate +1+30 'TXT' print.png
convert -size 32x32 xc:none "${arrow[@]}" -draw 'polygon 22,5 22,27 8,16' back.png
convert -size 32x32 xc:none "${arrow[@]}" -draw 'polygon 10,5 10,27 24,16' next.png
convert -size 32x32 xc:none "${arrow[@]}" -draw 'rectangle 5,5 9,27' -draw 'polygon 26,5 26,27 12,16' home.png
convert -size 32x32 xc:none "${arrow[@]}" -draw 'rectangle 23,5 27,27' -draw 'polygon 6,5 6,27 20,16' end.png
convert -size 32x32 xc:none -fill '#3a5f9a' -stroke '#1c2f50' -strokewidth 1.5 -draw 'circle 16,16 16,2' \
  -stroke none -fill white -draw 'circle 16,9 16,6.5' -draw 'roundrectangle 13.5,13 18.5,26 1,1' info.png
