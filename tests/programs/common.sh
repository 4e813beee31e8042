# Shared by the tests that run the built programs from outside. Each takes the build folder as its argument.
set -euo pipefail

build=$(readlink -f "$1")
book=$build/bin/coloring-book
drive=$build/bin/coloring-drive
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
