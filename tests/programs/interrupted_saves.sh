#!/usr/bin/env bash
# The real app saves over a drawing and is killed at a random moment, or finds the disk full. Each time the drawing must
# reopen as the old or as the new one. It takes some five seconds a round, so CI leaves it out.
#
#   xvfb-run -a tests/programs/interrupted_saves.sh build/release [KILLS=200] [FULL_DISKS=12]
source "$(dirname "$0")/common.sh"
shopt -s nullglob

kills=${2:-200} full_disks=${3:-12}
width=450 height=800 # Small enough to be shown unscaled.
data=$scratch/data
mkfifo "$scratch/never"
exec {never}<>"$scratch/never"

play() { printf '%s\n' "wait 3" "${@:2}" | "$drive" --data-dir "$1" --size ${width}x$height --now "$(date '+%F %T')"; }

# The window position of the centre of the first node whose name starts so, in the scripted player's tree.
centre_of() {
  grep -o "\"name\":\"$1[^\"]*\",\"rect\":[^]]*" | tr '[,' '  ' |
    awk -v height=$height 'NR == 1 { printf "%d %d\n", $3 + $5 / 2, height - $4 - $6 / 2 }'
}

click() { xdotool mousemove --window "$window" "$@" mousedown 1 sleep 0.05 mouseup 1; }
is_noted() { grep -qa "$1" "$data"/internal/*analytics* /dev/null; }
now() { echo "${EPOCHREALTIME/[.,]/}"; }
pause_microseconds() { read -rt "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))" -u "$never" || true; }
is_writing() { local aside=("$data"/saving/owl*) && ((${#aside[@]})); }

keep_trying() {
  for _ in $(seq 100); do
    $1
    sleep 0.3
    if $2; then return; fi
  done
  fail "'$1' never led to '$2'"
}

# Leaves the app on the canvas with a change that is not saved. SIGTERM then saves it.
change_the_old_drawing() {
  mkdir -p "$data"
  find "$data" -mindepth 1 -delete
  cp -a "$scratch/old/." "$data"
  "$book" --data-dir "$data" --size ${width}x$height &
  app=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid $app --name '^Coloring Book$') || fail "no window"
  keep_trying "click $gallery" "is_noted selectsaveddrawingpage"
  sleep 0.6
  keep_trying "click $tile" "is_noted LoadedColoringPage"
  sleep 1.2
  click $shade
  sleep 0.2
  click 225 330
  sleep 0.4
}

wait_for_first_write() { until is_writing || ! kill -0 $app 2>/dev/null; do :; done; }

# What a new start shows of the drawing, and what its files then hold.
fingerprint() {
  rm -f "$scratch/shot.png"
  play "$data" "tap IndexGallery" "wait 0.6" "tap $drawing" "wait 2" "shot $scratch/shot.png" >"$scratch/answers" &&
    ! grep '"ok":false' "$scratch/answers" >&2 || fail "the drawing does not open"
  ! is_writing || fail "files were left lying aside"
  cat "$scratch/shot.png" "$data"/owl* "$data"/cache/owl*_saved* | sha256sum
}

declare -A tally=()
judge() {
  local found verdict
  found=$(fingerprint)
  case $found in
    "$old") verdict=old ;;
    "$new") verdict=new ;;
    *)
      kept=$(mktemp -d)
      cp -a "$data" "$scratch/shot.png" "$kept"
      fail "$1: the drawing is neither the old nor the new one; see $kept"
      ;;
  esac
  ((++tally["$1: $verdict"]))
}

# ---- The old drawing, where things are, and an undisturbed save

play "$scratch/old" "tap PrivacyAccept" "wait 1" "tap IndexPages" "wait 1" "tap Animals" "wait 1" "tap owl" "wait 2" \
  "tap 20 500" "wait 1" >/dev/null
rm "$scratch"/old/internal/*analytics*
drawing=$(basename "$scratch"/old/owl*_clean.raw _clean.raw)
cp -a "$scratch/old" "$data"
gallery=$(play "$data" tree | centre_of IndexGallery)
tile=$(play "$data" "tap IndexGallery" "wait 1" tree | centre_of "$drawing")
shade=$(play "$data" "tap IndexGallery" "wait 1" "tap $drawing" "wait 2" tree | centre_of Shade3)
old=$(fingerprint)

change_the_old_drawing
asked=$(now)
kill -TERM $app
wait_for_first_write
began=$(now)
while is_writing; do :; done
writing=$(($(now) - began)) saving=$(($(now) - asked))
wait $app
new=$(fingerprint)
[[ $new != "$old" ]] || fail "the undisturbed save changed nothing"
echo "A save takes $((saving / 1000)) ms, of which $((writing / 1000)) ms go to its files."

# ---- Kills. Two in three are aimed at the short time in which files are written.

for ((round = 0, killed = 0; killed < kills; ++round)); do
  change_the_old_drawing
  kill -TERM $app
  if ((round % 3)); then
    wait_for_first_write
    pause_microseconds $((SRANDOM % (writing + 1) >> SRANDOM % 5))
  else
    pause_microseconds $((SRANDOM % saving))
  fi
  kill -KILL $app 2>/dev/null || true
  status=0
  wait $app 2>/dev/null || status=$?
  ((status == 0 || status == 137)) || fail "exit status $status"
  ((status == 0)) || ((++killed))
  if ((status == 0)); then
    judge "ended before the kill"
  elif is_writing; then
    judge "killed among the writes"
  else
    judge "killed before or after them"
  fi
done

# ---- A full disk, with room for ever more of the save. It is still full at the next start.

if ((full_disks > 0)) && mount -t tmpfs -o size=16m tmpfs "$data" 2>/dev/null; then
  trap 'jobs -p | xargs -r kill -KILL 2>/dev/null; umount -l "$data"; rm -rf "$scratch"' EXIT
  fill_disk() { cat /dev/zero >>"$data/ballast" 2>/dev/null || true; }
  leave_room() { fill_disk && truncate -s "-$1" "$data/ballast"; }
else
  ((full_disks == 0)) || echo "A tmpfs cannot be mounted, so a limit on the size of files stands in for it."
  trap '' XFSZ
  fill_disk() { :; }
  leave_room() { prlimit --pid $app --fsize="$1"; }
fi
needed=$(cat "$scratch"/old/owl* "$scratch"/old/cache/owl*_saved* | wc -c)
for ((round = 0; round < full_disks; ++round)); do
  change_the_old_drawing
  leave_room $((2 * needed * round / full_disks))
  kill -TERM $app
  status=0
  wait $app || status=$?
  fill_disk
  # A quit that finds no room loses the change, and says so by its status.
  case $status in
    0) judge "full disk" ;;
    1) [[ $(fingerprint) == "$old" ]] || fail "a change that was said to be lost is on disk" && ((++tally["full disk: lost"])) ;;
    *) fail "exit status $status on a full disk" ;;
  esac
done

for outcome in "${!tally[@]}"; do echo "$outcome ${tally[$outcome]}"; done | sort
