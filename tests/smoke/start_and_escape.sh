#!/usr/bin/env bash
# Black-box check of the built program on a real X server: the window "计算器"
# appears at 340 × 335 and Esc ends the program with exit status 0.
set -euo pipefail
program=$1

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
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
