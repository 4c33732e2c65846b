#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program of the cross build under Wine,
# headless and quiet, in the Wine prefix PREFIX (made on first use).
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs, and no window system: the programs are console programs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine || true)
[ -n "$wine" ] || { echo "wine-run.sh: wine is not installed (scripts/deps.sh)" >&2; exit 127; }

# The first program to start makes the prefix, once, under a lock: tests start in parallel.
if [ ! -f "$prefix/.zelkor-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.zelkor-ready" ]; then
    rm -rf "$prefix"
    if ! timeout 300 "$wine" wineboot --init >/dev/null 2>&1 || ! timeout 120 wineserver -w; then
      echo "wine-run.sh: could not set up the Wine prefix $prefix" >&2
      exit 1
    fi
    touch "$prefix/.zelkor-ready"
  fi
  flock -u 9
  exec 9>&-
fi
# The server stays a little after the last program, so that a test run does not start it anew
# for every program.
wineserver -p 30 >/dev/null 2>&1 || true
exec "$wine" "$@"
