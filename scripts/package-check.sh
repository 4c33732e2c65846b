#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks that it carries the
# programs and the desktop integration, unpacks it into a scratch folder and runs the
# unpacked zelkor-tool on the sample file.
#
#   scripts/package-check.sh [BUILD_DIR]      default: build
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"

rm -f "$build"/zelkor_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zelkor_*.deb | head -n 1)
echo "== package: $(basename "$deb")"

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
expected=(
  /usr/bin/zelkor
  /usr/bin/zelkor-tool
  /usr/share/applications/org.zelkor.Zelkor.desktop
  /usr/share/metainfo/org.zelkor.Zelkor.metainfo.xml
  /usr/share/mime/packages/org.zelkor.Zelkor.xml
  /usr/share/icons/hicolor/48x48/apps/org.zelkor.Zelkor.png
  /usr/share/icons/hicolor/256x256/apps/org.zelkor.Zelkor.png
)
missing=0
for f in "${expected[@]}"; do
  if ! grep -qx "$f" <<<"$listing"; then echo "missing from the package: $f"; missing=1; fi
done
[ $missing -eq 0 ] || exit 1

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "package does not depend on Qt Widgets: $depends"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch/usr/share/applications/org.zelkor.Zelkor.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.zelkor.Zelkor.metainfo.xml" >/dev/null
out=$("$scratch/usr/bin/zelkor-tool" info "$root/examples/sample.npc")
grep -q 'ub' <<<"$out" || { echo "unpacked zelkor-tool gave: $out"; exit 1; }
echo "package check: ok"
