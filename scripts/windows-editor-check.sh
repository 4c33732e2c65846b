#!/usr/bin/env bash
# windows-editor-check.sh BUILD_DIR PORTABLE_DIR [SETUP.exe]: the Windows editor tried under
# Wine as a user would, on a private Xvfb screen in a Wine prefix of its own:
#   1. zelkor.exe from the unpacked ZIP (PORTABLE_DIR) starts with a real NPC script file and
#      its dialogue file and shows its main window (a screenshot that is not blank);
#   2. a record is cleared with its key, the file saved with F2 and the editor left through
#      "Файл" -> "Выход"; the file on disk then has that record empty and every other byte as
#      before, and the settings file Zelkor.ini lies beside zelkor.exe naming the file;
#   3. the installer installs silently into the prefix's user folder, the installed editor
#      starts, and the uninstaller removes what was installed but the user's settings.
# Screenshots and logs stay in BUILD_DIR/editor-check/. A start that Wine itself fails (the
# program never shows and prints nothing) is tried again, once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$(realpath "$1")
portable=$(realpath "$2")
setup=${3:-}
out="$build/editor-check"
prefix="$build/wineprefix-editor"
rm -rf "$out"
mkdir -p "$out"
for tool in Xvfb xdotool import identify; do
  command -v "$tool" >/dev/null || { echo "windows-editor-check.sh: $tool is missing (scripts/deps.sh)" >&2; exit 1; }
done

say() { echo "[zelkor windows] $*" >&2; }
fail() {
  echo "windows editor check: $*" >&2
  echo "  (screenshots and logs: $out)" >&2
  exit 1
}

# A private X screen, on the first free display number.
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp 7>"$out/xvfb-display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$out/xvfb-display" ] && break; sleep 0.1; done
[ -s "$out/xvfb-display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$out/xvfb-display")"
editor_pid=""
window=""
cleanup() {
  [ -z "$editor_pid" ] || kill "$editor_pid" 2>/dev/null || true
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

wine_run() { WINE_RUN_DISPLAY=$DISPLAY "$root/scripts/wine-run.sh" "$prefix" "$@"; }
# Makes the prefix (and its Wine session) before anything is timed.
wine_run cmd /c exit >/dev/null 2>&1 || true

# The editor's main window, by its caption.
find_window() { xdotool search --onlyvisible --name '^ZELKOR' 2>/dev/null | head -n1 || true; }

# drawn FILE: a screenshot of the editor's window into FILE, and how much its pixels differ (the
# standard deviation, in thousandths): a window that drew nothing, all one colour, has 0.
drawn() {
  import -window root "${1%.png}-screen.png" 2>/dev/null || true
  import -window "$window" "$1" 2>/dev/null || return 1
  identify -format '%[fx:standard_deviation*1000]' "$1" 2>/dev/null | cut -d. -f1
}

# start_editor NAME EXE ARGS...: starts the editor and waits (up to 90 s) for its main window,
# then sets editor_pid and window (so it runs in this shell, not in a $(...) of its own).
start_editor() {
  local name=$1 exe=$2
  shift 2
  local attempt
  for attempt in 1 2; do
    local begin=$SECONDS
    wine_run "$exe" "$@" >"$out/$name.log" 2>&1 &
    editor_pid=$!
    window=""
    while [ $((SECONDS - begin)) -lt 90 ] && kill -0 "$editor_pid" 2>/dev/null; do
      window=$(find_window)
      [ -n "$window" ] && break
      sleep 0.5
    done
    if [ -n "$window" ]; then
      echo "$((SECONDS - begin))" >"$out/$name.seconds"
      return 0
    fi
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=""
    # Only a start that left no word at all is Wine's own fault, worth a second try.
    [ ! -s "$out/$name.log" ] || break
    say "the editor did not show and said nothing; trying once more"
  done
  fail "$name: the editor's main window did not show ($(head -c 2000 "$out/$name.log"))"
}

# wait_for_exit SECONDS: the editor ends by itself.
wait_for_exit() {
  local begin=$SECONDS
  while kill -0 "$editor_pid" 2>/dev/null; do
    [ $((SECONDS - begin)) -lt "$1" ] || fail "the editor did not end through its menu"
    sleep 0.5
  done
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

# The real files when the shared game files are there, else the project's own sample.
data="$out/files"
mkdir -p "$data"
real="$root/../shared/realdata/ja2-en-vanilla-slf"
if [ -f "$real/057.NPC" ] && [ -f "$real/057.EDT" ]; then
  cp "$real/057.NPC" "$data/057.npc"
  cp "$real/057.EDT" "$data/057.EDT"
else
  cp "$root/examples/sample.npc" "$data/057.npc"
  cp "$root/tests/fixtures/game/057.EDT" "$data/057.EDT" 2>/dev/null || true
fi
chmod u+w "$data"/*
cp "$data/057.npc" "$out/057.before"
# The dialogue file beside the script loads by itself (the options dialog's switch).
printf '[INTERFACE]\r\nAutoLoad=1\r\n' >"$portable/Zelkor.ini"
npc_win="Z:${data//\//\\}\\057.npc"

say "starting the editor from the ZIP with 057.npc"
start_editor portable "$portable/zelkor.exe" "$npc_win"
sleep 2
share=$(drawn "$out/portable.png") || fail "no screenshot of the editor"
[ "${share:-0}" -gt 20 ] || fail "the editor's window looks blank (deviation $share/1000, $out/portable.png)"

# Clear record 1 fully (keypad Del), save (F2), leave through the File menu's last item.
# Without a window manager the keys go to the window under the pointer.
xdotool mousemove --window "$window" 200 10 >/dev/null 2>&1 || true
xdotool key --clearmodifiers KP_Delete
sleep 1
xdotool key --clearmodifiers F2
sleep 2
import -window root "$out/portable-saved.png" 2>/dev/null || true
xdotool key --clearmodifiers alt
sleep 0.5
xdotool key Down
sleep 0.5
xdotool key Up Return
wait_for_exit 30
import -window root "$out/portable-closed.png" 2>/dev/null || true

# The saved file: record 1 empty, the other 1568 bytes as they were.
cmp -s <(head -c 32 "$data/057.npc") <(head -c 32 /dev/zero) ||
  fail "record 1 of the saved file is not empty: $(head -c 32 "$data/057.npc" | od -An -tx1 | tr -d '\n')"
cmp -s <(tail -c +33 "$data/057.npc") <(tail -c +33 "$out/057.before") || fail "the save changed more than record 1"
cmp -s "$data/057.npc" "$out/057.before" && fail "the file was not saved"
# The settings, beside the executable of a folder that can be written, in its own format.
ini="$portable/Zelkor.ini"
[ -f "$ini" ] || fail "no settings file beside zelkor.exe"
head -n1 "$ini" | grep -q '^; ZELKOR: CONFIGURATION FILE' || fail "the settings file is not the editor's: $(head -n3 "$ini")"
grep -aq $'^Path=Z:.*057\\.npc\r$' "$ini" || fail "the settings file does not name the file: $(grep -a '^Path=' "$ini")"
grep -aq $'^AutoLoad=1\r$' "$ini" || fail "the settings file lost the switch it was started with"
say "the editor from the ZIP: window in $(cat "$out/portable.seconds") s, saved, left through its menu, settings beside it"

[ -n "$setup" ] || exit 0
say "installing $(basename "$setup") silently"
# What an earlier check left in this private prefix (the settings an uninstall keeps) goes first.
rm -rf "$prefix"/drive_c/users/*/AppData/Local/Programs/Zelkor
wine_run "$setup" /S >"$out/setup.log" 2>&1 || fail "the installer failed: $(cat "$out/setup.log")"
# The per-user program folder of the prefix's user.
installed=$(find "$prefix/drive_c/users" -path '*/AppData/Local/Programs/Zelkor' -type d | head -n1)
[ -n "$installed" ] && [ -f "$installed/zelkor.exe" ] || fail "the installer put no zelkor.exe into the user's programs"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller"
find "$prefix/drive_c/users" -ipath '*/Start Menu/Programs/Zelkor/Zelkor.lnk' | grep -q . || fail "no Start-menu entry"
installed_files=$(cd "$installed" && find . -type f | LC_ALL=C sort)
packed_files=$( (cd "$portable" && find . -type f ! -name Zelkor.ini ! -name Zelkor.prefs.ini; echo ./Uninstall.exe) | LC_ALL=C sort)
[ "$installed_files" = "$packed_files" ] || fail "the installed files are not those of the ZIP: $(diff <(echo "$packed_files") <(echo "$installed_files") || true)"

say "starting the installed editor"
start_editor installed "$installed/zelkor.exe"
sleep 2
share=$(drawn "$out/installed.png") || fail "no screenshot of the installed editor"
[ "${share:-0}" -gt 20 ] || fail "the installed editor's window looks blank ($out/installed.png)"
# Without a window manager the keys go to the window under the pointer.
xdotool mousemove --window "$window" 200 10 >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+x
wait_for_exit 30
[ -f "$installed/Zelkor.ini" ] || fail "the installed editor kept no settings beside itself"

say "uninstalling"
# The uninstaller copies itself away and runs from there; _?= keeps it in place, so that its end
# is the end of the uninstall.
wine_run "$installed/Uninstall.exe" /S "_?=Z:${installed//\//\\}" >"$out/uninstall.log" 2>&1 ||
  fail "the uninstaller failed: $(cat "$out/uninstall.log")"
rm -f "$installed/Uninstall.exe"  # what _?= leaves for its caller
left=$(cd "$installed" && find . -type f | LC_ALL=C sort)
[ "$left" = "./Zelkor.ini" ] || fail "the uninstaller left other files than the settings: $left"
find "$prefix/drive_c/users" -ipath '*/Start Menu/Programs/Zelkor*' | grep -q . && fail "the Start-menu entry stayed"
say "installed, started and uninstalled; the user's settings stayed"
