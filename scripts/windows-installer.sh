#!/usr/bin/env bash
# windows-installer.sh BUILD_DIR ZIP SETUP.exe: the installer of the Windows package, made with
# Debian's NSIS from the files of the ZIP (packaging/windows/zelkor.nsi). Its uninstaller removes
# exactly the files it installed, so what the editor wrote beside itself (its settings, code
# lists) stays.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$(realpath "$1") zip=$(realpath "$2") setup=$(realpath -m "$3")
command -v makensis >/dev/null || { echo "windows-installer.sh: makensis is not installed (scripts/deps.sh)" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage="$build/installer"
rm -rf "$stage"
mkdir -p "$stage"
(cd "$stage" && cmake -E tar xf "$zip")
files=$(find "$stage" -mindepth 1 -maxdepth 1 -type d)
[ "$(wc -l <<<"$files")" -eq 1 ] || { echo "windows-installer.sh: $zip holds not one folder" >&2; exit 1; }
# What the uninstaller removes: every installed file, then the folders deepest first, each only
# when it is empty by then.
{
  (cd "$files" && find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|')
  (cd "$files" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|')
} >"$stage/uninstall-files.nsh"
ico="$stage/zelkor.ico"
bash "$root/packaging/windows/make-ico.sh" "$ico" "$root"/packaging/icons/zelkor-{16,24,32,48,64,128,256}.png
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$files" -DUNINSTALL_LIST="$stage/uninstall-files.nsh" \
  -DOUTFILE="$setup" -DICON="$ico" "$root/packaging/windows/zelkor.nsi" >"$stage/makensis.log" ||
  { cat "$stage/makensis.log" >&2; exit 1; }
