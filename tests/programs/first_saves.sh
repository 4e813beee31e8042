#!/usr/bin/env bash
# Many apps at once, on a machine that they load, each colour a first drawing and are killed at a random moment around
# its save; half of the next starts are killed too. A drawing whose files were complete at the kill, in place or lying
# aside with their marker, must be in the gallery at the start after and open; what is listed must open; the folder
# "saving" stays once made; nothing stays lying aside. A round takes some two seconds of one core, so CI leaves it out.
#
#   tests/programs/first_saves.sh build/release [ROUNDS_PER_WORKER=20] [WORKERS=2 per core]
source "$(dirname "$0")/common.sh"
shopt -s nullglob

rounds=${2:-20} workers=${3:-$((2 * $(nproc)))}

play() {
  local data=$1
  shift
  printf '%s\n' "$@" | "$drive" --data-dir "$data" --size 450x800 --now "2021-03-05 14:07:09"
}
now() { echo "${EPOCHREALTIME/[.,]/}"; }
sleep_microseconds() { sleep "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))"; }
# In the background, as the process itself, so that $! is what a kill must reach.
start() {
  local data=$1
  shift
  "$drive" --data-dir "$data" --size 450x800 --now "2021-03-05 14:07:09" <<<"$(printf '%s\n' "$@")" >/dev/null 2>&1 &
}
colour_the_owl() {
  start "$1" "wait 1" "tap PrivacyAccept" "wait 1" "tap IndexPages" "wait 1" "tap Animals" "wait 1" "tap owl" "wait 2" \
    "tap 20 500" "wait 1"
}
is_complete() {
  local data=$1 placed=("$1"/owl*_share.raw) marked=("$1"/saving/owl*.complete)
  ((${#marked[@]})) || { ((${#placed[@]})) && [[ -n $(echo "$data"/owl*_clean.raw) ]]; }
}

# One worker's rounds; prints a line per round, and fails with the data folder kept aside.
work() {
  local data=$scratch/worker$1 log=$scratch/worker$1.log round started took=2000000 pid complete had_staging listed
  for ((round = 0; round < rounds; ++round)); do
    rm -rf "$data" && mkdir -p "$data"
    started=$(now)
    colour_the_owl "$data"
    pid=$!
    if ((round % 3)); then
      # Aimed at the save: from the moment its first file lies aside.
      until [[ -n $(echo "$data"/saving/owl*) ]] || ! kill -0 $pid 2>/dev/null; do :; done
      sleep_microseconds $((SRANDOM % 200000))
    else
      sleep_microseconds $((SRANDOM % (took + 1)))
    fi
    kill -KILL $pid 2>/dev/null || took=$(($(now) - started))
    wait $pid 2>/dev/null || true
    complete=no had_staging=no
    is_complete "$data" && complete=yes
    [[ -d $data/saving ]] && had_staging=yes

    if ((round % 2)); then
      start "$data" "wait 2"
      pid=$!
      sleep_microseconds $((SRANDOM % 800000))
      kill -KILL $pid 2>/dev/null || true
      wait $pid 2>/dev/null || true
    fi

    listed=$(play "$data" "wait 1" "tap IndexGallery" "wait 1" tree | grep -o '"name":"owl21[^"]*' | head -1 | cut -d'"' -f4 || true)
    local problem=
    [[ $complete == no || -n $listed ]] || problem="a complete drawing is not in the gallery"
    [[ $had_staging == no || -d $data/saving ]] || problem="the folder saving is gone"
    if [[ -n $listed && -z $problem ]]; then
      [[ $(play "$data" "wait 1" "tap IndexGallery" "wait 1" "tap $listed" "wait 2" state) == *'"screen":"canvas"'* ]] ||
        problem="the listed drawing $listed does not open"
    fi
    [[ -n $problem || -z $(echo "$data"/saving/owl*) ]] || problem="files were left lying aside"
    if [[ -n $problem ]]; then
      local kept
      kept=$(mktemp -d)
      cp -a "$data" "$kept"
      echo "FAILED: worker $1, round $round: $problem (complete: $complete); see $kept" | tee -a "$log"
      return 1
    fi
    echo "complete=$complete listed=$([[ -n $listed ]] && echo yes || echo no)" >>"$log"
  done
}

pids=()
for ((worker = 0; worker < workers; ++worker)); do
  work $worker &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$scratch"/worker*.log | sort | uniq -c
((failed == 0)) || fail "see above"
