#!/usr/bin/env bash
# The running program as a screen reader sees it over AT-SPI, on a virtual X server
# with its own session bus and accessibility bus.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual_display.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work"
unset QT_QPA_PLATFORM

# shellcheck disable=SC2016
dbus-run-session -- bash -c '
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  "$1" & app=$!
  trap "kill $app $bus 2>/dev/null || true" EXIT
  timeout 30 /usr/bin/python3 "$2"
' screen-reader "$program" "$here/screen_reader_view.py" 2> >(grep -v -e "fd limit" -e "Activating service" -e "Successfully activated" -e "SpiRegistry" -e XDG_RUNTIME_DIR >&2)
