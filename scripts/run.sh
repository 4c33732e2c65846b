#!/usr/bin/env bash
# Starts the editor on the given file; without an editor build, describes the file instead.
set -euo pipefail
build=$1; file=$2
if [ -x "$build/src/app/zelkor" ]; then
  exec "$build/src/app/zelkor" "$file"
fi
exec "$build/src/tool/zelkor-tool" describe "$file"
