#!/usr/bin/env bash
# compare-with-linux.sh LINUX_TOOL WINDOWS_TOOL WINEPREFIX REALDATA
# Runs the Linux zelkor-tool and the Windows one (under Wine) on every real game file with the
# same arguments and requires the same bytes on stdout and stderr, the same exit status and
# byte-identical written files. Exit 77 (skipped) without the Linux tool or the real files.
set -uo pipefail
linux_tool=$1 windows_tool=$2 prefix=$3 realdata=$4
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run.sh
[ -x "$linux_tool" ] || { echo "skipped: no Linux tool at $linux_tool (make build first)"; exit 77; }
[ -d "$realdata" ] || { echo "skipped: no real game files at $realdata"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$(cd "$realdata" && pwd)" "$work/data"
mkdir "$work/linux" "$work/windows"

runs=0 failures=0
# Both tools run in a folder of their own beside the data, on the same relative paths, so
# that every path they print or write is the same text.
compare() {
  local label=$1
  shift
  rm -rf "$work/linux/"* "$work/windows/"*
  (cd "$work/linux" && "$linux_tool" "$@" >../linux.out 2>../linux.err)
  local linux_status=$?
  (cd "$work/windows" && "$wine_run" "$prefix" "$windows_tool" "$@" >../windows.out 2>../windows.err)
  local windows_status=$?
  # Now and then, on a busy machine, Wine ends a program before it has run (a failure status,
  # not a byte on either stream); the tool never ends that way, so such a run is tried again.
  local tries=1
  while [ $windows_status -ne 0 ] && [ $windows_status -ne $linux_status ] && [ $tries -lt 3 ] &&
        [ ! -s "$work/windows.out" ] && [ ! -s "$work/windows.err" ]; do
    echo "retried under Wine (status $windows_status, no output): zelkor-tool $*"
    rm -rf "$work/windows/"*
    (cd "$work/windows" && "$wine_run" "$prefix" "$windows_tool" "$@" >../windows.out 2>../windows.err)
    windows_status=$?
    tries=$((tries + 1))
  done
  runs=$((runs + 1))
  local why=
  [ $linux_status -eq $windows_status ] || why="exit status $linux_status on Linux, $windows_status on Windows"
  cmp -s "$work/linux.out" "$work/windows.out" || why="$why${why:+; }stdout differs"
  cmp -s "$work/linux.err" "$work/windows.err" || why="$why${why:+; }stderr differs"
  diff -r "$work/linux" "$work/windows" >/dev/null || why="$why${why:+; }written files differ"
  if [ -n "$why" ]; then
    failures=$((failures + 1))
    echo "DIFFERENT: $label: zelkor-tool $*: $why"
    diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -8
    diff "$work/linux.err" "$work/windows.err" | head -8
  fi
}

cd "$work/data"
while IFS= read -r -d '' file; do
  in=../data/${file#./}
  case "${file,,}" in
    *.npc)
      compare "$file" info "$in"
      compare "$file" info "$in" --json
      compare "$file" describe "$in"
      compare "$file" describe "$in" --json
      compare "$file" lint "$in"
      compare "$file" convert "$in" converted.npc
      compare "$file" json export "$in" --comments --profile IRA -o engine.json
      ;;
    *.edt)
      compare "$file" edt dump "$in" --kind npc
      compare "$file" edt info "$in" --kind npc --json
      compare "$file" edt listing "$in" -o Quotes.txt
      compare "$file" edt export "$in" --kind npc -o phrases.txt
      ;;
  esac
done < <(find . -type f \( -iname '*.npc' -o -iname '*.edt' \) -print0 | sort -z)
for kind in N T I Qi Qo A R; do compare "built-in table" codes "$kind"; done

echo "$runs runs compared, $failures different"
[ $runs -gt 0 ] && [ $failures -eq 0 ]
