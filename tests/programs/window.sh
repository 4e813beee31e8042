#!/usr/bin/env bash
# The installed app in a real window: it answers the mouse and the keys, saves when minimised or told to end,
# and exits cleanly. It needs a display of its own: xvfb-run -a tests/programs/window.sh build/release
source "$(dirname "$0")/common.sh"

width=450 height=800 # Small enough to be shown unscaled.
data=$scratch/data
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
[[ -f $scratch/usr/share/applications/coloring-book.desktop ]] || fail "no desktop entry is installed"

start() {
  rm -f "$data"/internal/*analytics*
  "$scratch/usr/bin/coloring-book" --data-dir "$data" --size ${width}x$height &
  app=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Coloring Book$') || fail "no window opened"
  keep_trying true "is_noted AppStart"
}

# The window position of a node's centre, after some commands of the scripted player.
locate() {
  printf '%s\n' "wait 3" "${@:2}" tree | "$drive" --data-dir "$scratch/scout-$1" --size ${width}x$height |
    grep -o "\"name\":\"$1\",\"rect\":[^]]*" | tr '[,' '  ' |
    awk -v height=$height '{ printf "%d %d\n", $3 + $5 / 2, height - $4 - $6 / 2 }'
}

mouse() { xdotool mousemove --window "$window" "$@"; }
is_noted() { grep -qa "$1" "$data"/internal/*; }
has_drawings() { [[ $(find "$data/clear" -name '*_clean.raw' | wc -l) == "$1" ]]; }
has_resumed() { (($(grep -c activate "$data"/internal/social_analytics.jsonl) > 1)); }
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

paint_a_blank_page() {
  keep_trying "mouse $blank click 1" "is_noted InGameBlankPage"
  for y in 250 300 350 400; do mouse 150 $y sleep 0.5 click 1; done
  mouse 225 300 click 4 click 4 sleep 0.5 mousedown 3 mousemove_relative 20 20 mouseup 3 sleep 1
}

start
keep_trying "mouse $accept click 1" "is_noted PrivacyPolicyAccepted"
paint_a_blank_page
kill -TERM "$app"
wait "$app" || fail "exit status $? after SIGTERM"
has_drawings 1 || fail "SIGTERM did not save the drawing"

start
paint_a_blank_page
xdotool windowunmap "$window" # What a window manager does to minimise it.
keep_trying true "has_drawings 2"
xdotool windowmap --sync "$window"
keep_trying true has_resumed
kill -INT "$app"
wait "$app" || fail "exit status $? after SIGINT"

start
mouse 5 5
keep_trying "xdotool key Escape" has_ended
wait "$app" || fail "exit status $? after the back key"
echo "The window test passed."
