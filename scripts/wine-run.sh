#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program of the cross build under Wine,
# headless and quiet, in the Wine prefix PREFIX (made on first use).
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs, no menu entries or file types on the host for what is
# installed in the prefix, and no window system unless WINE_RUN_DISPLAY names one (the editor's
# checks on Xvfb): the other programs are console programs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
[ -z "${WINE_RUN_DISPLAY:-}" ] || export DISPLAY=$WINE_RUN_DISPLAY
# ZELKOR_WINE_DLL_PATH: host folders, separated by ":", where Windows looks for DLLs too.
if [ -n "${ZELKOR_WINE_DLL_PATH:-}" ]; then
  winepath=""
  IFS=: read -ra dirs <<<"$ZELKOR_WINE_DLL_PATH"
  for d in "${dirs[@]}"; do
    [ -n "$d" ] && winepath+="${winepath:+;}Z:${d//\//\\}"
  done
  export WINEPATH=$winepath
fi
wine=$(command -v wine || true)
[ -n "$wine" ] || { echo "wine-run.sh: wine is not installed (scripts/deps.sh)" >&2; exit 127; }

# Runs a command with no file of ours open but /dev/null: what Wine starts in the background
# (its server, its service processes) inherits every open file, and a pipe of the caller's held
# by them would keep ctest waiting for the end of a program long gone.
detached() {
  (
    for fd in /proc/self/fd/*; do
      n=${fd##*/}
      if [ "$n" -gt 2 ] 2>/dev/null; then eval "exec $n>&-"; fi
    done
    exec "$@"
  ) </dev/null >/dev/null 2>&1
}

# Under a lock, since tests start in parallel: the prefix is made once, and a Wine session (the
# server, kept 30 s after the last program, and the service processes) is brought up detached
# before any program of ours can start one with its own output attached.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.zelkor-ready" ]; then
  rm -rf "$prefix"
  if ! detached timeout 300 "$wine" wineboot --init || ! detached timeout 120 wineserver -w; then
    echo "wine-run.sh: could not set up the Wine prefix $prefix" >&2
    exit 1
  fi
  touch "$prefix/.zelkor-ready"
fi
if detached wineserver -p 30; then
  detached timeout 120 "$wine" cmd /c exit || true
fi
flock -u 9
exec 9>&-
exec "$wine" "$@"
