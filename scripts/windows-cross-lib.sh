# Sourced by the scripts that cross-build a library for Windows from Debian's own source package
# (windows-qt.sh, and any other library the Windows editor needs). It gives them:
#
#   zk_say TEXT...                     a line on stderr saying what is going on (the builds take minutes)
#   zk_cache_root                      ${XDG_CACHE_HOME:-~/.cache}/zelkor
#   zk_cache_key TEXT                  a short hash of TEXT, for a cache folder's name
#   zk_installed_version PKG           the version of an installed Debian package ("6.4.2+dfsg-10")
#   zk_debian_source PKG VERSION DIR   unpacks the source package PKG=VERSION into DIR and prints the
#                                      source folder; adds source entries to apt when it has none
#   zk_cached_build NAME KEYTEXT FUNC  prints the install folder of NAME for KEYTEXT; when it is not in
#                                      the cache yet, runs FUNC PREFIX WORKDIR to build and install it there
#   zk_cached NAME KEYTEXT             prints that folder when the cache has it complete, else fails
#
# A build that did not finish leaves no folder that looks finished: only a complete install has the
# mark file, and the next run starts that one again from the beginning.

zk_say() { echo "[zelkor windows] $*" >&2; }

zk_cache_root() { echo "${XDG_CACHE_HOME:-$HOME/.cache}/zelkor"; }

zk_cache_key() { printf '%s' "$1" | sha256sum | cut -c1-16; }

zk_installed_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null
}

zk_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The source entries apt would need: one for each package entry of the machine's own lists, in
# the same format (one-line .list or deb822 .sources), in a file of ours. Only files apt reads
# count, so switched-off lists stay off.
zk_add_source_entries() {
  local lists=() f
  [ -f /etc/apt/sources.list ] && lists+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$(basename "$f")" != zelkor-deb-src.list ] && [ "$(basename "$f")" != zelkor-deb-src.sources ] &&
      lists+=("$f")
  done
  local one_line deb822
  one_line=$(for f in "${lists[@]}"; do
    case "$f" in *.list) sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$f" ;; esac
  done)
  # A deb822 stanza ends at an empty line; one that offers "deb" gets a copy offering "deb-src".
  deb822=$(for f in "${lists[@]}"; do
    case "$f" in *.sources) awk '
      function flush() { if (stanza != "" && types ~ /(^|[[:space:]])deb([[:space:]]|$)/ && enabled) print stanza "\n"; stanza = ""; types = ""; enabled = 1 }
      BEGIN { enabled = 1 }
      /^[[:space:]]*$/ { flush(); next }
      /^[[:space:]]*#/ { next }
      /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types); stanza = stanza "Types: deb-src\n"; next }
      /^Enabled:[[:space:]]*(no|false)/ { enabled = 0 }
      { stanza = stanza $0 "\n" }
      END { flush() }' "$f" ;; esac
  done)
  if [ -z "$one_line$deb822" ]; then
    zk_say "apt has no package entries to derive source entries from"
    return 1
  fi
  if [ -n "$deb822" ]; then
    zk_say "adding source entries for apt: /etc/apt/sources.list.d/zelkor-deb-src.sources"
    printf '%s\n' "$deb822" | zk_sudo tee /etc/apt/sources.list.d/zelkor-deb-src.sources >/dev/null
  fi
  if [ -n "$one_line" ]; then
    zk_say "adding source entries for apt: /etc/apt/sources.list.d/zelkor-deb-src.list"
    printf '%s\n' "$one_line" | zk_sudo tee /etc/apt/sources.list.d/zelkor-deb-src.list >/dev/null
  fi
  zk_sudo apt-get update -q >&2
}

# Whether apt can hand out PKG=VERSION's source: it knows the source package at that version.
zk_source_known() {
  apt-get source --print-uris -q "$1=$2" 2>/dev/null | grep -q "^'"
}

zk_debian_source() {
  local pkg=$1 version=$2 dir=$3
  mkdir -p "$dir"
  if ! zk_source_known "$pkg" "$version"; then
    if ! grep -rqs '^[[:space:]]*\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      zk_add_source_entries || return 1
    else
      zk_sudo apt-get update -q >&2
    fi
  fi
  zk_say "fetching the source package $pkg $version"
  # The download, the check of its signature and the unpacking, as an ordinary user would.
  (cd "$dir" && apt-get source -q "$pkg=$version" >&2) || { zk_say "apt-get source $pkg=$version failed"; return 1; }
  local upstream=${version#*:}
  upstream=${upstream%-*}
  upstream=${upstream%+*}
  local src
  src=$(find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$pkg-$upstream*" | head -n1)
  [ -n "$src" ] || { zk_say "no unpacked source of $pkg in $dir"; return 1; }
  echo "$src"
}

zk_cache_prefix() { echo "$(zk_cache_root)/$1-$(zk_cache_key "$2")"; }

zk_cached() {
  local prefix
  prefix=$(zk_cache_prefix "$1" "$2")
  [ -f "$prefix/.zelkor-complete" ] && echo "$prefix"
}

zk_cached_build() {
  local name=$1 keytext=$2 build=$3
  local root prefix work
  root=$(zk_cache_root)
  prefix=$(zk_cache_prefix "$name" "$keytext")
  work="$root/work/$(basename "$prefix")"
  mkdir -p "$root"
  # One build at a time of the same library: a second run waits and then finds it done.
  exec 8>"$prefix.lock"
  flock 8
  if [ -f "$prefix/.zelkor-complete" ]; then
    zk_say "using the cached $name: $prefix"
  else
    zk_say "building $name into $prefix (this takes minutes; later runs reuse it)"
    rm -rf "$prefix" "$work"
    mkdir -p "$prefix" "$work"
    local start=$SECONDS
    if ! "$build" "$prefix" "$work"; then
      flock -u 8
      zk_say "building $name failed; its work folder stays for a look: $work"
      return 1
    fi
    printf '%s\n' "$keytext" >"$prefix/.zelkor-key"
    touch "$prefix/.zelkor-complete"
    rm -rf "$work"
    zk_say "built $name in $((SECONDS - start)) s"
  fi
  flock -u 8
  exec 8>&-
  echo "$prefix"
}
