# Sourced by the smoke tests: start_virtual_display FOLDER starts an X server without a
# screen, lets it choose a free display number itself (so that servers started at the
# same time cannot collide), and exports DISPLAY; stop_virtual_display ends it.
start_virtual_display() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  virtual_display=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  DISPLAY=:$(head -n1 "$1/display")
  export DISPLAY
}

stop_virtual_display() { [ -z "${virtual_display:-}" ] || kill "$virtual_display" 2>/dev/null || true; }
