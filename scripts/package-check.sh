#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks that it carries the
# programs, their manual pages and documentation and the desktop integration, runs lintian on
# it (any error or warning fails), unpacks it into a scratch folder and runs the unpacked
# zelkor-tool on the sample file. Run as root on a machine without the package, it also
# installs it, runs the installed tool as root and checks that nothing was written under /usr.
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
  /usr/share/man/man1/zelkor.1.gz
  /usr/share/man/man1/zelkor-tool.1.gz
  /usr/share/doc/zelkor/copyright
  /usr/share/doc/zelkor/changelog.Debian.gz
  /usr/share/zelkor/Zelkor.html
  /usr/share/zelkor/Zelkor.en.html
  /usr/share/zelkor/translations/qtbase_ru.qm
  /usr/share/zelkor/translations/qtbase_en.qm
  /usr/lib/zelkor/modules/libzelkor-chime.so
  /usr/lib/zelkor/modules/libzelkor-svg.so
  /usr/lib/zelkor/modules/libzelkor-dot.so
)
missing=0
for f in "${expected[@]}"; do
  if ! grep -qx "$f" <<<"$listing"; then echo "missing from the package: $f"; missing=1; fi
done
[ $missing -eq 0 ] || exit 1

echo "== lintian"
lint=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$lint"; echo "lintian reports errors or warnings"; exit 1; }
grep -v '^running with root' <<<"$lint" || true

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "package does not depend on Qt Widgets: $depends"; exit 1; }
grep -q 'libgvc6' <<<"$depends" || { echo "package does not depend on Graphviz's layout library: $depends"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch/usr/share/applications/org.zelkor.Zelkor.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.zelkor.Zelkor.metainfo.xml" >/dev/null
out=$("$scratch/usr/bin/zelkor-tool" info "$root/examples/sample.npc")
grep -q 'ub' <<<"$out" || { echo "unpacked zelkor-tool gave: $out"; exit 1; }

# Installed and run as root: /usr/bin is writable then, and still nothing may land under /usr.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W zelkor >/dev/null 2>&1; then
  echo "== installed as root"
  dpkg -i "$deb" >/dev/null
  trap 'dpkg --purge zelkor >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
  touch "$scratch/before-run"
  sleep 1
  home="$scratch/home"
  mkdir -p "$home"
  (cd "$home" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u ZELKOR_HOME HOME="$home" \
     /usr/bin/zelkor-tool extract N >/dev/null)
  written=$(find /usr -xdev -newer "$scratch/before-run" -not -type d 2>/dev/null || true)
  [ -z "$written" ] || { echo "the installed program wrote under /usr:"; echo "$written"; exit 1; }
  [ -f "$home/.local/share/Zelkor/Npc.txt" ] || { echo "the installed program kept its list elsewhere"; exit 1; }
  dpkg --purge zelkor >/dev/null
fi
echo "package check: ok"
