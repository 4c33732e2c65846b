#!/usr/bin/env bash
# Cross-builds Zelkor for 64-bit Windows with MinGW-w64: the editor zelkor.exe against a Qt that
# scripts/windows-qt.sh builds from Debian's sources (cached), zelkor-tool.exe (statically
# linked) and the tests, and packs zelkor-<version>-win64.zip and the installer
# zelkor-<version>-setup.exe. With --test it runs the tests under Wine, compares the tool's output
# with the Linux tool's on the real game files and tries the packages: the tool from the ZIP,
# the editor from the ZIP on Xvfb, and the installer with its uninstaller.
#
#   scripts/windows.sh [BUILD_DIR]             builds everything (Qt for Windows first, when not cached)
#   scripts/windows.sh [BUILD_DIR] --test      builds and tries it (make test)
#   scripts/windows.sh [BUILD_DIR] --prepare   starts the build of Qt for Windows in the background
#                                              when --test will want it and the cache lacks it
#
# Default BUILD_DIR: build-windows. Environment: WINDOWS_JOBS sets the build's and ctest's
# parallelism (default: the number of processors); HOST_BUILD names the Linux build whose
# zelkor-tool is compared (default: build); ZELKOR_WINDOWS_UI_TESTS=1 runs the editor's own tests
# under Wine too (they take minutes; on the Windows platform on a private Xvfb screen). ZELKOR_WINDOWS_EDITOR chooses whether --test builds and
# tries the editor: 1 always (building Qt when it is not cached), 0 never (the tool, its tests and
# its own ZIP only); unset, when Qt for Windows is in the cache or --prepare started its build,
# which make test always has it do.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/windows-cross-lib.sh
source "$root/scripts/windows-cross-lib.sh"
build="${1:-build-windows}"
[[ "$build" = /* ]] || build="$root/$build"
host="${HOST_BUILD:-build}"
[[ "$host" = /* ]] || host="$root/$host"
jobs="${WINDOWS_JOBS:-$(nproc)}"
mode="${2:-}"
background_log="$build/qt-background.log"

if [ "$mode" = --prepare ]; then
  rm -f "$background_log"
  choice="${ZELKOR_WINDOWS_EDITOR:-}"
  [ "$choice" != 0 ] || exit 0
  "$root/scripts/windows-qt.sh" --cached >/dev/null && exit 0
  mkdir -p "$build"
  zk_say "building Qt for Windows in the background, beside the other stages (log: $background_log)"
  # At the lowest priority, so the stages in front keep their pace; the cache's lock makes the
  # Windows stage wait for it.
  nohup nice -n 19 env WINDOWS_JOBS="$jobs" "$root/scripts/windows-qt.sh" >"$background_log" 2>&1 </dev/null &
  exit 0
fi

editor=1
if [ "$mode" = --test ]; then
  case "${ZELKOR_WINDOWS_EDITOR:-}" in
    0) editor=0 ;;
    1) ;;
    *) if [ ! -f "$background_log" ] && ! "$root/scripts/windows-qt.sh" --cached >/dev/null; then
         editor=0
         zk_say "the editor is left out: no Qt for Windows in the cache (make windows builds it, ZELKOR_WINDOWS_EDITOR=1 here)"
       fi ;;
  esac
fi

qt=""
graphviz=""
if [ "$editor" != 0 ]; then
  qt=$(WINDOWS_JOBS=$jobs "$root/scripts/windows-qt.sh")
  # The chain picture's dot layout: Graphviz built for Windows the same way (seconds, then cached).
  graphviz=$(WINDOWS_JOBS=$jobs "$root/scripts/windows-graphviz.sh")
fi
# The editor's own tests are built where they will run: always but in make test's run, which
# runs them only when asked to.
ui_tests=ON
[ "$mode" != --test ] || [ "${ZELKOR_WINDOWS_UI_TESTS:-0}" != 0 ] || ui_tests=OFF
zk_say "building for Windows in $build"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DZELKOR_WINDOWS_UI_TESTS=$ui_tests \
  -DZELKOR_BUILD_UI="$([ -n "$qt" ] && echo ON || echo OFF)" -DZELKOR_WINDOWS_QT="$qt" -DZELKOR_WINDOWS_GRAPHVIZ="$graphviz" -DZELKOR_BUILD_BENCH=OFF \
  -DZELKOR_HOST_TOOL="$host/src/tool/zelkor-tool" >/dev/null
cmake --build "$build" -j "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="zelkor-$version-win64"
[ -n "$qt" ] || name="zelkor-tool-$version-win64"
zip="$build/$name.zip"
rm -f "$zip"
zk_say "packing $(basename "$zip")"
(cd "$build" && cpack -G ZIP >/dev/null)
[ -f "$zip" ] || { echo "no $zip"; exit 1; }
setup=""
if [ -n "$qt" ]; then
  setup="$build/zelkor-$version-setup.exe"
  zk_say "making the installer $(basename "$setup")"
  bash "$root/scripts/windows-installer.sh" "$build" "$zip" "$setup"
fi
[ "$mode" = --test ] || exit 0

scratch=$(mktemp -d)
xvfb=""
# The Wine session the tests brought up, and their X screen, end with them.
trap 'rm -rf "$scratch"; WINEPREFIX="$build/wineprefix" wineserver -k >/dev/null 2>&1 || true; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
# The editor's tests that need a real screen draw on Qt's Windows platform on a private X screen
# (the others name Qt's minimal platform on their command line: tests/ui/CMakeLists.txt).
if [ "$ui_tests" = ON ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/deps.sh)"; exit 1; }
  # On the first free display number.
  Xvfb -displayfd 7 -screen 0 1600x1000x24 -nolisten tcp 7>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
  export WINE_RUN_DISPLAY=":$(head -n1 "$scratch/display")"
fi
zk_say "running the tests under Wine"
labels=(-LE editor)
[ "${ZELKOR_WINDOWS_UI_TESTS:-0}" = 0 ] || labels=()
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs" "${labels[@]}")

listing=$(cd "$build" && cmake -E tar tf "$zip")
expected=(zelkor-tool.exe README.md LICENSE)
[ -z "$qt" ] || expected+=(zelkor.exe Zelkor.html qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll
                           libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qwindows.dll
                           translations/qtbase_ru.qm zelkor-dot.dll)
for f in "${expected[@]}"; do
  grep -qx "$name/$f" <<<"$listing" || { echo "missing from $(basename "$zip"): $f"; exit 1; }
done
(cd "$scratch" && cmake -E tar xf "$zip")
out=$("$root/scripts/wine-run.sh" "$build/wineprefix" "$scratch/$name/zelkor-tool.exe" info "$root/examples/sample.npc")
grep -q 'layout: ub' <<<"$out" || { echo "the packed zelkor-tool.exe gave: $out"; exit 1; }
if [ -n "$qt" ]; then
  zk_say "trying the editor from the ZIP and the installer under Wine"
  bash "$root/scripts/windows-editor-check.sh" "$build" "$scratch/$name" "$setup"
fi
echo "windows check: ok ($(basename "$zip")${setup:+, $(basename "$setup")})"
