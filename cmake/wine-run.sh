#!/usr/bin/env bash
# Runs a cross-built test program under wine, in the prefix and on the display that
# tests/win32/wine-session.sh prepared, and gives back its exit status and output.
# The output goes through a file: wine's own background processes, started by the
# first program of a session, inherit its output and would keep a pipe open for ever.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "wine-run.sh: run the Windows tests in tests/win32/wine-session.sh (no WINEPREFIX or DISPLAY)" >&2
  exit 2
fi
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
timeout --kill-after=5 "${WINE_RUN_TIMEOUT:-240}" wine "$@" >"$output" 2>&1 || status=$?
cat "$output"
exit $status
