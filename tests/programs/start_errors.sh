#!/usr/bin/env bash
# Whatever keeps the app from starting is one line on standard error and a failing exit.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
  local reason=$1
  shift
  "$@" 2>"$scratch/error" && fail "$* started"
  [[ $? == 1 && $(wc -l <"$scratch/error") == 1 ]] && grep -q "^coloring-book: .*$reason" "$scratch/error" ||
    fail "$* did not say just '$reason': $(<"$scratch/error")"
}

"$book" --version | grep -qx 'coloring-book [0-9.]*' || fail "--version"
"$book" --help | grep -q -- '--data-dir' || fail "--help"

refuses "unknown option" "$book" --colour
refuses "not a portrait size" "$book" --size 1920x1080
refuses "no display" "$book" --data-dir "$scratch/data"
refuses "OpenGL ES 3 is not available" env SDL_VIDEODRIVER=dummy "$book" --data-dir "$scratch/data"
refuses "already running" flock "$scratch/data/internal/lock" "$book" --data-dir "$scratch/data"

touch "$scratch/file"
refuses "cannot write to the data folder" "$book" --data-dir "$scratch/file/data"

install -D "$book" "$scratch/alone/bin/coloring-book"
refuses "resources are missing" "$scratch/alone/bin/coloring-book" --data-dir "$scratch/untouched"
[[ ! -e $scratch/untouched ]] || fail "a data folder was made in vain"

refuses "no display" env XDG_DATA_HOME="$scratch/xdg" "$book"
[[ -d $scratch/xdg/coloring-book ]] || fail "the default data folder is not the XDG one"
