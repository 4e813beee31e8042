#!/usr/bin/env bash
# The installed app in a real window: it answers the mouse and the keys, saves when it is told to end, and exits cleanly.
# It needs a display of its own: xvfb-run -a tests/programs/window.sh build/release
source "$(dirname "$0")/common.sh"

width=450 height=800 # Small enough to be shown unscaled.
data=$scratch/data
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
[[ -f $scratch/usr/share/applications/coloring-book.desktop ]] || fail "no desktop entry is installed"

start() {
  "$scratch/usr/bin/coloring-book" --data-dir "$data" --size ${width}x$height &
  app=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Coloring Book$') || fail "no window opened"
}

# The window position of a node's centre, after some commands of the scripted player.
locate() {
  printf '%s\n' "wait 3" "${@:2}" tree | "$drive" --data-dir "$scratch/scout-$1" --size ${width}x$height |
    grep -o "\"name\":\"$1\",\"rect\":[^]]*" | tr '[,' '  ' |
    awk -v height=$height '{ printf "%d %d\n", $3 + $5 / 2, height - $4 - $6 / 2 }'
}

mouse() { xdotool mousemove --window "$window" "$@"; }
is_noted() { grep -qa "$1" "$data"/internal/*; }
has_ended() { ! kill -0 "$app" 2>/dev/null; }

# As a person would: do it, give the app a moment, and do it again if it was too early.
keep_trying() {
  local action=$1 goal=$2
  for _ in $(seq 120); do
    $action
    sleep 0.5
    if $goal; then return; fi
  done
  fail "'$action' never led to '$goal'"
}

accept=$(locate PrivacyAccept)
blank=$(locate IndexBlank "tap PrivacyAccept" "wait 1")

start
keep_trying true "is_noted AppStart"
keep_trying "mouse $accept click 1" "is_noted PrivacyPolicyAccepted"
keep_trying "mouse $blank click 1" "is_noted InGameBlankPage"
for y in 250 300 350 400; do
  sleep 0.5
  mouse 150 $y click 1
done
mouse 225 300 click 4 click 4 sleep 0.5 mousedown 3 mousemove_relative 20 20 mouseup 3 sleep 1
kill -TERM "$app"
wait "$app" || fail "exit status $? after SIGTERM"
compgen -G "$data/clear/*.raw" >/dev/null || fail "the drawing was not saved"

start
mouse 5 5
keep_trying "xdotool key Escape" has_ended
wait "$app" || fail "exit status $? after the back key"
echo "The window test passed."
