#!/usr/bin/env bash
# The scripted player answers every line with one line, goes on after an error, and plays the same way every time.
source "$(dirname "$0")/common.sh"

play() {
  "$drive" --data-dir "$scratch/$1" --size 360x640 --seed 7 <<COMMANDS | sed 's/"slowestMs":[0-9.]*/"slowestMs":T/'
wait 2
tap Nobody
down 0 10
frames 3
state
tree
shot $scratch/$1.png
COMMANDS
}

play first >"$scratch/first.txt"
play second >"$scratch/second.txt"

diff - <(head -4 "$scratch/first.txt") <<'ANSWERS' || fail "unexpected answers"
{"ok":true,"frames":120,"slowestMs":T}
{"ok":false,"error":"No node named 'Nobody' is shown"}
{"ok":false,"error":"'0 10' is not 3 number(s)"}
{"ok":true,"frames":3,"slowestMs":T}
ANSWERS
[[ $(tail -n +5 "$scratch/first.txt" | grep -c '^{"ok":true') == 4 ]] || fail "the end of input is not a quit"
cmp "$scratch/first.txt" "$scratch/second.txt" || fail "two plays report differently"
cmp "$scratch/first.png" "$scratch/second.png" || fail "two plays look different"

# Its state names the popup that the screen shows, whichever host shows it: here the coloring screen's question.
asked=$("$drive" --data-dir "$scratch/asked" --size 360x640 <<'COMMANDS' | grep '"screen"'
wait 2
tap PrivacyAccept
tap IndexBlank
wait 3
down 0 100 300
frames 2
move 0 200 400
frames 2
up 0
frames 2
tap Home
wait 0.5
state
COMMANDS
)
grep -q '"popup":"YesNoQuestion"' <<<"$asked" || fail "the question is not named: $asked"
