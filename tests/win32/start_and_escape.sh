#!/usr/bin/env bash
# Black-box check of machcalc.exe under wine: the window "计算器" appears at 340 × 335
# (at 96 DPI) and Esc ends the program with exit status 0.
#   start_and_escape.sh MACHCALC_EXE WINDOW_PROBE_EXE
set -euo pipefail
program=$1
probe=$2

# Output through files: wine's background processes would keep a pipe open.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timeout 60 wine "$program" >"$work/program.log" 2>&1 &
app=$!
if ! timeout 30 wine "$probe" >"$work/probe.log" 2>&1; then
  cat "$work/probe.log" "$work/program.log"
  kill $app 2>/dev/null || true
  exit 1
fi
cat "$work/probe.log"
status=0
wait $app || status=$?
if [ $status -ne 0 ]; then
  echo "FAIL: the program ended with status $status after Esc"
  exit 1
fi
echo "the program ended with status 0"
