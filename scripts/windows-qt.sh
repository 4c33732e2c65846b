#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's source package qt6-base (the version of the
# installed qt6-base-dev, whose host tools moc, rcc and uic the build uses) with the project's
# MinGW-w64 toolchain, with only what the editor needs, and prints the folder it is installed in:
#
#   scripts/windows-qt.sh            prints e.g. ~/.cache/zelkor/qt6-win64-0123456789abcdef
#   scripts/windows-qt.sh --cached   prints it only when the cache has it, else fails (builds nothing)
#
# The install is cached under ${XDG_CACHE_HOME:-~/.cache}/zelkor/, keyed by the Qt version, the
# compiler version and the configure options, so only the first run builds (minutes; on two
# processors about seven). WINDOWS_JOBS sets the build's parallelism (default: the processors).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/windows-cross-lib.sh
source "$root/scripts/windows-cross-lib.sh"
jobs="${WINDOWS_JOBS:-$(nproc)}"

qt_version=$(zk_installed_version qt6-base-dev)
[ -n "$qt_version" ] || { zk_say "qt6-base-dev is not installed (scripts/deps.sh)"; exit 1; }
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null || { zk_say "$cxx is not installed (scripts/deps.sh)"; exit 1; }
compiler="$($cxx --version | head -n1)"
toolchain="$root/cmake/mingw-w64.cmake"

# Core, Gui and Widgets with the Windows platform and style plugins, and Qt Test for the
# editor's tests. Everything else is off: what no window of the editor uses (OpenGL by its input
# switch, since turning the feature off alone leaves dynamic OpenGL on and the platform plugin
# then fails to compile), the Windows tablet headers that Debian's source leaves out, and
# DirectWrite 3, whose font engine needs Direct2D. The third-party libraries come from Qt's own
# copies, since the cross sysroot has none; fonts are drawn by Windows itself, not FreeType.
options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_testlib=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF
  # Optimised for size: the build takes a fifth less time and the DLLs are smaller; the editor's
  # windows draw no faster than Windows hands them events either way.
  -DFEATURE_optimize_size=ON
  # Classes and formats no window of the editor uses, nor the Qt dialogs it shows: they are a good
  # part of the build's time on two processors.
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_pdf=OFF
  -DFEATURE_movie=OFF -DFEATURE_gif=OFF -DFEATURE_picture=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_wizard=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_undoview=OFF -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_gestures=OFF -DFEATURE_scroller=OFF -DFEATURE_graphicseffect=OFF
  -DFEATURE_timezone=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_commandlineparser=OFF
  -DFEATURE_xmlstream=OFF -DFEATURE_xmlstreamreader=OFF -DFEATURE_xmlstreamwriter=OFF
  -DFEATURE_transposeproxymodel=OFF -DFEATURE_concatenatetablesproxymodel=OFF
)
key="qt6-base $qt_version
$compiler
toolchain $(sha256sum <"$toolchain" | cut -c1-16)
${options[*]}"

build_qt() {
  local prefix=$1 work=$2
  local src
  src=$(zk_debian_source qt6-base "$qt_version" "$work/source")
  zk_say "configuring Qt $qt_version for x86_64-w64-mingw32"
  cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    "${options[@]}" >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; return 1; }
  zk_say "compiling Qt with $jobs jobs"
  cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; return 1; }
  zk_say "installing Qt"
  cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; return 1; }
}

if [ "${1:-}" = --cached ]; then
  zk_cached qt6-win64 "$key"
else
  zk_cached_build qt6-win64 "$key" build_qt
fi
