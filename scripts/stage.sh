#!/usr/bin/env bash
# Runs one stage of make test and says how long it took, so that a CI log shows where the
# run's time goes: scripts/stage.sh NAME COMMAND...
set -uo pipefail
name=$1; shift
start=$(date +%s)
echo "== $name"
"$@"
status=$?
took=$(( $(date +%s) - start ))
printf '== %s: %dm%02ds%s\n' "$name" $((took / 60)) $((took % 60)) "$([ $status -eq 0 ] || echo ", failed with status $status")"
exit $status
