#!/usr/bin/env bash
# Starts the desktop player in a virtual X display, takes a screenshot of its
# window after a few seconds and checks the picture is not blank. Then asks
# the game to close (SIGTERM reaches it as a window close) and checks it ends
# cleanly.
#   bash desktop_screenshot.sh <path-to-housecrash> <output.png>
# HC_RUNNER, when set, is the command that runs the player (an emulator for a
# cross build).
# Needs: Xvfb (xvfb), import and identify (imagemagick), xwininfo (x11-utils).
set -u

fail() {
  echo "desktop_screenshot: FAIL: $*" >&2
  exit 1
}

[ $# -eq 2 ] || fail "usage: desktop_screenshot.sh <housecrash> <output.png>"
exe=$1
out=$2
[ -x "$exe" ] || fail "no player at $exe"
for tool in Xvfb import identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing (packages: xvfb imagemagick x11-utils)"
done

read -r -a runner <<<"${HC_RUNNER:-}"
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: no lock file, and a server that stays up once started.
display=
for n in 91 92 93 94 95 96 97 98 99; do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$display" ] || fail "could not start Xvfb on any of :91..:99 ($(cat "$work/xvfb.log" 2>/dev/null | tail -3))"

# No sound card needed, and records go to a scratch folder, not the user's.
mkdir -p "$work/data"
# A sanitizer build checks for leaks at exit. SDL loads the GL driver modules
# for its renderer and unloads them at SDL_Quit; what they keep is reported
# then from a module that is gone, which no suppression can name. Preloaded
# modules are never unloaded, so the checker sees them like any other
# library. The sanitizer runtime has to come first.
preload=
asan_runtime=$(ldd "$exe" 2>/dev/null | awk '/libasan\.so/ {print $3; exit}')
if [ -n "$asan_runtime" ]; then
  preload=$asan_runtime
  for module in libGL.so.1 libGLX_mesa.so.0 /usr/lib/*/dri/swrast_dri.so; do
    case $module in
      /*) [ -e "$module" ] || continue ;;
      *) ldconfig -p | grep -q "$module" || continue ;;
    esac
    preload="$preload $module"
  done
fi
LD_PRELOAD=$preload \
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
  XDG_DATA_HOME="$work/data" HOME="$work" \
  "${runner[@]}" "$exe" >"$work/game.log" 2>&1 &
game_pid=$!

game_alive() {
  kill -0 "$game_pid" 2>/dev/null && return 0
  wait "$game_pid"
  local status=$?
  game_pid=
  fail "the game ended early with status $status: $(tail -5 "$work/game.log")"
}

# The game's own window when xwininfo can find it (a slow sanitizer build may
# take a while to map it), else the whole screen.
target=root
if command -v xwininfo >/dev/null; then
  id=
  for _ in $(seq 200); do
    game_alive
    id=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | awk '/"Housecrash"/ {print $1; exit}')
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled Housecrash on $display after 20 s"
  target=$id
fi
# The first frames come after a few seconds, later in an emulator: shots
# are taken again until one shows more than a few colours, for up to 30 s.
sleep 3
for _ in $(seq 28); do
  game_alive
  DISPLAY=$display import -window "$target" "png:$out" 2>"$work/import.log" ||
    fail "screenshot failed: $(cat "$work/import.log")"
  colours=$(identify -format '%k' "$out" 2>/dev/null) || fail "cannot read $out"
  [ "$colours" -gt 8 ] && break
  sleep 1
done
deviation=$(identify -format '%[fx:standard_deviation]' "$out" 2>/dev/null)
size=$(identify -format '%wx%h' "$out" 2>/dev/null)
echo "desktop_screenshot: $target on $display, $size, $colours colours, deviation $deviation -> $out"
[ "$colours" -gt 8 ] || fail "the screenshot is blank or nearly so ($colours colours)"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }' || fail "the screenshot is flat (deviation $deviation)"

# SDL turns SIGTERM into a quit event: the game should close its window and
# end with status 0 within a few seconds.
kill -TERM "$game_pid"
for _ in $(seq 50); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  fail "the game did not end within 5 s of a close request"
fi
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status on close: $(tail -5 "$work/game.log")"
echo "desktop_screenshot: ok"
