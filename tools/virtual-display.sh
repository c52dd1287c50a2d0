# Sourced by the scripts that run a window without a screen. Defines
#   start_virtual_display SCREEN   starts Xvfb at SCREEN (e.g. 1280x720x24) on a
#       display number nobody uses and waits for it; exports DISPLAY and Mesa's
#       software GL; $xvfb is its process, for the caller's EXIT trap to stop
#   without_sound_noise COMMAND... runs COMMAND without the sound library's
#       complaints about the missing sound card
start_virtual_display() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: apt-get install xvfb (or bash tools/install-deps.sh test)" >&2
    exit 1
  fi
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  export DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1
}

without_sound_noise() {
  "$@" 2> >(grep -v -e '^ALSA lib' -e '^AL lib' >&2)
}
