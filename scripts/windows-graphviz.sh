#!/usr/bin/env bash
# Cross-builds the part of Graphviz that the editor's chain picture needs (the dot layout and the
# libraries under it: cdt, cgraph, pathplan, xdot, gvc with common, pack, label, ortho, dotgen) for
# 64-bit Windows from Debian's source package graphviz (the version of the installed
# libgraphviz-dev), as static libraries, and prints the folder it is installed in:
#
#   scripts/windows-graphviz.sh            prints e.g. ~/.cache/zelkor/graphviz-win64-0123456789abcdef
#   scripts/windows-graphviz.sh --cached   prints it only when the cache has it, else fails
#
# The folder holds include/graphviz/ and lib/*.a; the editor links them with the dot layout built
# in (ZELKOR_WINDOWS_GRAPHVIZ). Cached like the Windows Qt (scripts/windows-cross-lib.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/windows-cross-lib.sh
source "$root/scripts/windows-cross-lib.sh"
jobs="${WINDOWS_JOBS:-$(nproc)}"

gv_version=$(zk_installed_version libgraphviz-dev)
[ -n "$gv_version" ] || { zk_say "libgraphviz-dev is not installed (scripts/deps.sh)"; exit 1; }
cc=x86_64-w64-mingw32-gcc-posix
command -v "$cc" >/dev/null || { zk_say "$cc is not installed (scripts/deps.sh)"; exit 1; }
for tool in bison flex; do
  command -v "$tool" >/dev/null || { zk_say "$tool is not installed (scripts/deps.sh)"; exit 1; }
done
compiler="$($cc --version | head -n1)"
toolchain="$root/cmake/mingw-w64.cmake"

# Static libraries: the sources are compiled as on other systems (_WIN32 undefined once the C
# library's headers are in, by a header given to every file), because their Windows branches
# declare everything as imported from DLLs, each library in its own way; the editor includes the
# headers the same way. -fcommon for the tentative definitions the sources share between files.
# No plug-in loading, no image formats, no neato or sfdp layouts.
options=(
  -DCMAKE_BUILD_TYPE=Release -Denable_ltdl=OFF -Dwith_digcola=OFF -Dwith_sfdp=OFF -Dwith_ortho=ON
)
posix_headers="_mingw.h stdio.h stdlib.h string.h strings.h math.h stddef.h stdint.h inttypes.h limits.h ctype.h
errno.h assert.h time.h stdarg.h setjmp.h signal.h fcntl.h sys/types.h sys/stat.h sys/time.h io.h unistd.h
float.h locale.h wchar.h malloc.h process.h direct.h"
# What the C library has under other names, and a signal it lacks (Graphviz toggles a trace on it).
posix_defines="-DHAVE_STRCASECMP -DHAVE_STRNCASECMP -DSIGUSR1=30"
targets=(gvplugin_dot_layout gvc cgraph cdt pathplan xdot common pack label ortho dotgen)
key="graphviz $gv_version
$posix_headers $posix_defines
$compiler
toolchain $(sha256sum <"$toolchain" | cut -c1-16)
script $(sha256sum <"${BASH_SOURCE[0]}" | cut -c1-16)
${options[*]}"

build_graphviz() {
  local prefix=$1 work=$2
  local src
  src=$(zk_debian_source graphviz "$gv_version" "$work/source")
  # The libraries Graphviz builds as DLLs are built static here.
  sed -i -E 's/add_library\(([a-z_]+) SHARED/add_library(\1 STATIC/' \
    "$src"/lib/{cdt,cgraph,gvc,pathplan,xdot}/CMakeLists.txt "$src"/plugin/dot_layout/CMakeLists.txt
  # MinGW has no POSIX regex. Graphviz matches only plug-in file names (not loaded here) and the
  # sizes of SVG images in nodes (the editor draws none) with it: a stand-in that matches nothing.
  local shim="$work/shim"
  mkdir -p "$shim/include" "$shim/lib"
  cat >"$shim/include/regex.h" <<'EOF'
#ifndef ZELKOR_REGEX_STANDIN_H
#define ZELKOR_REGEX_STANDIN_H
#include <stddef.h>
typedef struct { size_t re_nsub; } regex_t;
typedef long regoff_t;
typedef struct { regoff_t rm_so, rm_eo; } regmatch_t;
#define REG_EXTENDED 1
#define REG_ICASE 2
#define REG_NOSUB 4
#define REG_NEWLINE 8
#define REG_NOMATCH 1
#define REG_BADPAT 2
static inline int regcomp(regex_t* re, const char* p, int f) { (void)re; (void)p; (void)f; return REG_BADPAT; }
static inline int regexec(const regex_t* re, const char* s, size_t n, regmatch_t* m, int f) {
  (void)re; (void)s; (void)n; (void)m; (void)f; return REG_NOMATCH; }
static inline void regfree(regex_t* re) { (void)re; }
#endif
EOF
  # Two POSIX headers the sources ask for on other systems: pwd.h is included but not used, and
  # times() only times the verbose output.
  mkdir -p "$shim/include/sys"
  echo '/* included by Graphviz, nothing of it used */' >"$shim/include/pwd.h"
  cat >"$shim/include/sys/times.h" <<'EOF'
#ifndef ZELKOR_TIMES_STANDIN_H
#define ZELKOR_TIMES_STANDIN_H
struct tms { long tms_utime, tms_stime, tms_cutime, tms_cstime; };
static inline long times(struct tms* t) {
  if (t) t->tms_utime = t->tms_stime = t->tms_cutime = t->tms_cstime = 0;
  return 0;
}
#endif
EOF
  echo 'int zelkor_regex_standin;' >"$shim/standin.c"
  "$cc" -c "$shim/standin.c" -o "$shim/standin.o"
  x86_64-w64-mingw32-ar rcs "$shim/lib/libstandin.a" "$shim/standin.o"
  local h
  { for h in $posix_headers; do echo "#include <$h>"; done; echo "#undef _WIN32"; } >"$shim/include/zelkor-posix.h"
  zk_say "configuring Graphviz $gv_version for x86_64-w64-mingw32"
  cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${options[@]}" \
    "-DCMAKE_C_FLAGS=-fcommon -include $shim/include/zelkor-posix.h -I$shim/include $posix_defines" \
    -DRXSPENCER_INCLUDE_DIR="$shim/include" -DRXSPENCER_LIBRARY="$shim/lib/libstandin.a" \
    -DLTDL_INCLUDE_DIR="$shim/include" -DZLIB_LIBRARY="$shim/lib/libstandin.a" \
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; return 1; }
  zk_say "compiling Graphviz's dot layout with $jobs jobs"
  cmake --build "$work/build" -j "$jobs" --target "${targets[@]}" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; return 1; }
  mkdir -p "$prefix/include/graphviz" "$prefix/lib"
  local t lib
  for t in "${targets[@]}"; do
    lib=$(find "$work/build" -name "lib$t.a" | head -n1)
    [ -n "$lib" ] || { zk_say "lib$t.a was not built"; return 1; }
    cp "$lib" "$prefix/lib/"
  done
  # The headers an application of the layout includes, as the Debian package installs them.
  cp "$src"/lib/cdt/cdt.h "$src"/lib/cgraph/cgraph.h "$src"/lib/pathplan/{pathgeom,pathplan}.h \
    "$src"/lib/xdot/xdot.h "$src"/lib/pack/pack.h \
    "$src"/lib/common/{arith,color,geom,textspan,types,usershape}.h \
    "$src"/lib/gvc/{gvc,gvcext,gvcjob,gvcommon,gvconfig,gvplugin,gvplugin_layout,gvplugin_render,gvplugin_device,gvplugin_loadimage,gvplugin_textlayout}.h \
    "$prefix/include/graphviz/"
  cp "$(find "$work/build" -name graphviz_version.h | head -n1)" "$prefix/include/graphviz/"
}

if [ "${1:-}" = --cached ]; then
  zk_cached graphviz-win64 "$key"
else
  zk_cached_build graphviz-win64 "$key" build_graphviz
fi
