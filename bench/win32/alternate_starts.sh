#!/usr/bin/env bash
# Inside a wine session (tests/win32/wine-session.sh): starts machcalc.exe and the floor
# alternately under wine, each timed by paint_watch, and appends one line per start,
# "machcalc|floor map_ms paint_ms rss_kb pss_kb", to RUNS.
#   alternate_starts.sh ROUNDS RUNS PAINT_WATCH MACHCALC_EXE FLOOR_EXE
set -euo pipefail
rounds=$1 runs=$2 paint_watch=$3 machcalc=$4 floor=$5
# One start of each first, so that both find the same warm caches and wine services. A
# start that fails stops the run with paint_watch's account of it.
"$paint_watch" 0 wine "$machcalc" >/dev/null
"$paint_watch" 0 wine "$floor" >/dev/null
for _ in $(seq "$rounds"); do
  line=$("$paint_watch" 1000 wine "$machcalc")
  echo "machcalc $line" >>"$runs"
  line=$("$paint_watch" 1000 wine "$floor")
  echo "floor $line" >>"$runs"
done
