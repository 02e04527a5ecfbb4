#!/usr/bin/env bash
# real_window.sh GAME [WORKER]: plays the real program in a real window, with the mouse and the
# keyboard, and checks that the worker it starts is WORKER, by default the one beside it. It runs
# in real time on a machine of any speed, so every step is repeated until it has worked.
set -euo pipefail
game=$1
worker=${2:-$(dirname "$game")/jumblix-worker}

# Mesa keeps the shaders that it compiles in the home that the user database gives, whatever HOME
# says, unless it is told of another folder: the build gives it one of its own.
[[ ${MESA_SHADER_CACHE_DIR:-} ]] || { echo "Mesa would write in the user's home." && exit 1; }

# Without a display, or told to use a driver that shows nothing, it says so in one line. It has
# saves of its own, which a copy of the game that is being played does not hold.
refuses() {
  local complaint
  complaint=$(timeout 20 env "$@" XDG_DATA_HOME="$own_saves" "$game" 2>&1) &&
    { echo "It ran with $*." && exit 1; }
  [[ $complaint == "jumblix: there is no display"* && $complaint != *$'\n'* ]] ||
    { echo "With $* it said: $complaint" && exit 1; }
}

if [[ ${3:-} != --on-display ]]; then
  own_saves=$(mktemp -d)
  trap 'rm -rf "$own_saves"' EXIT
  refuses -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
  refuses SDL_VIDEODRIVER=offscreen
  rm -rf "$own_saves"
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' "$0" "$game" "$worker" \
    --on-display
fi

scratch=$(mktemp -d)
saves=$scratch/jumblix
cd "$scratch"
XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw \
  "$game" --size 1024x768 --locale en_US --probe 127.0.0.1:1 &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

eventually() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) && kill -0 $pid || { echo "It never came to: $*" && exit 1; }
    sleep 0.2
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Jumblix$'); }
has_own_icon() { xprop -id "$window" -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON | grep -q ' 256x256$'; }

# In content units. The window is made 1000x600, which leaves a bar of 100 pixels on each side.
point() { xdotool mousemove --window "$window" $((100 + $1 * 600 / 1536)) $(($2 * 600 / 1536)) sleep 0.1; }
click() { point "$1" "$2" && xdotool click 1 sleep 0.8; }
# Esc goes back as Backspace does.
back() { xdotool key Escape sleep 1; }

saved() { grep -qs "$2" "$saves/$1"; }

choose_vegetarian() {
  saved gameData.json '"veg"' && return
  click 1928 120
  click 1624 978
  false
}

put_on_another_top() {
  saved charData_07.json '"tops": [2-6]' && return
  back
  back
  click 1024 768
  click 424 768
  sleep 2
  point 430 680 && xdotool mousedown 1
  point 700 680
  point 1174 700 && xdotool mouseup 1 sleep 0.5
  false
}

sounded() { [[ $(tr -d '\0' <sound.raw | wc -c) -gt 10000 ]]; }

# The splash film plays in a worker, which is the game's own.
started_worker() {
  local child
  for child in $(cat /proc/$pid/task/*/children 2>/dev/null); do
    [[ $(readlink "/proc/$child/exe") == "$(readlink -f "$worker")" ]] && return
  done
  false
}
eventually started_worker
eventually find_window
eventually has_own_icon

# A second copy on the same saves says so in one line, and leaves them to the first, also when
# a lock file that an earlier version left there is taken away.
rm -f "$saves/jumblix.lock"
second=$(XDG_DATA_HOME=$scratch timeout 20 "$game" --size 1024x768 2>&1) && { echo "A second copy ran." && exit 1; }
[[ $second == "jumblix: $saves is in use by another copy of the game" ]] ||
  { echo "A second copy said: $second" && exit 1; }

xdotool windowsize --sync "$window" 1000 600 windowfocus "$window"
eventually choose_vegetarian
eventually put_on_another_top
eventually sounded

kill -TERM $pid
wait $pid
[[ $(find "$MESA_SHADER_CACHE_DIR" -type f -print -quit) ]] ||
  { echo "Mesa kept nothing in $MESA_SHADER_CACHE_DIR." && exit 1; }
