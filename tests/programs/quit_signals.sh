#!/usr/bin/env bash
# A quit signal ends the scripted player as it ends the app: the drawing is saved and the exit status is 0, whether
# the signal comes while a command runs or while the player waits for the next one.
source "$(dirname "$0")/common.sh"

data=$scratch/data
commands=$scratch/commands
answers=$scratch/answers
mkfifo "$commands"

# Starts the player on a blank page, draws a line on it, and leaves the input open.
start_drawing() {
  "$drive" --data-dir "$data" --size 360x640 <"$commands" >"$answers" &
  player=$!
  exec 3>"$commands"
  printf '%s\n' "wait 2" "tap PrivacyAccept" "wait 1" "tap IndexBlank" "wait 2" \
    "down 0 100 300" "move 0 180 380" "move 0 250 450" "up 0" "frames 3" "state" >&3
}

answered() { [[ $(wc -l <"$answers") -ge $1 ]]; }

await_answers() {
  for _ in $(seq 600); do
    if answered "$1"; then return; fi
    kill -0 "$player" 2>/dev/null || fail "the player ended early: $(<"$answers")"
    sleep 0.1
  done
  fail "no $1 answers: $(<"$answers")"
}

# Ends the player by the signal and checks how it ended.
end_with() {
  kill "-$1" "$player"
  local status=0
  wait "$player" || status=$?
  exec 3>&-
  ((status == 0)) || fail "exit status $status after SIG$1"
  tail -n 1 "$answers" | grep -q '^{"ok":true' || fail "the last answer after SIG$1 is not a quit: $(<"$answers")"
}

drawings() { find "$data/clear" -name '*_clean.raw' 2>/dev/null | wc -l; }

start_drawing
await_answers 11
grep -q '"saveNecessary":true' "$answers" || fail "the line was not drawn: $(<"$answers")"
echo "wait 100000" >&3 # Far longer than the test may take.
sleep 1
end_with TERM
grep -qx '{"ok":false,"error":"A quit signal came"}' "$answers" || fail "the long wait was not cut short: $(<"$answers")"
(($(drawings) == 1)) || fail "SIGTERM during a command did not save the drawing"

start_drawing # The tap of the consent button is an error now, as it has been accepted.
await_answers 11
end_with INT
(($(drawings) == 2)) || fail "SIGINT while waiting for a command did not save the drawing"
