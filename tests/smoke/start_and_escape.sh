#!/usr/bin/env bash
# Black-box check of the built program on a real X server: the window "计算器"
# appears at 340 × 335 and Esc ends the program with exit status 0. Given a second
# argument, it writes there the files the running program has mapped.
#   start_and_escape.sh PROGRAM [MAPPED_FILES]
set -euo pipefail
program=$1
mapped=${2:-}

. "$(dirname "$0")/virtual_display.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work"
unset QT_QPA_PLATFORM

"$program" &
app=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^计算器$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled 计算器 appeared"; kill $app; exit 1; }

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
if [ "$size" != "340x335" ]; then
  echo "FAIL: window is $size, expected 340x335"
  kill $app
  exit 1
fi

[ -z "$mapped" ] || awk '$6 ~ /^\// { print $6 }' "/proc/$app/maps" | sort -u >"$mapped"

xdotool windowfocus --sync "$window"
xdotool key Escape
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
  echo "FAIL: the program still runs after Esc"
  kill $app
  exit 1
fi
wait $app
echo "window 计算器 at 340x335; Esc ended the program with status 0"
