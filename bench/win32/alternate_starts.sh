#!/usr/bin/env bash
# Inside a wine session (tests/win32/wine-session.sh): starts machcalc.exe and the floor
# alternately under wine, each timed by paint_watch, and appends one line per start,
# "machcalc|floor map_ms paint_ms rss_kb pss_kb", to RUNS.
#   alternate_starts.sh ROUNDS RUNS PAINT_WATCH MACHCALC_EXE FLOOR_EXE
set -euo pipefail
rounds=$1 runs=$2 paint_watch=$3 machcalc=$4 floor=$5
# One start of each first, so that both find the same warm caches and wine services.
"$paint_watch" 0 wine "$machcalc" >/dev/null 2>&1
"$paint_watch" 0 wine "$floor" >/dev/null 2>&1
for _ in $(seq "$rounds"); do
  echo "machcalc $("$paint_watch" 1000 wine "$machcalc" 2>/dev/null)" >>"$runs"
  echo "floor $("$paint_watch" 1000 wine "$floor" 2>/dev/null)" >>"$runs"
done
