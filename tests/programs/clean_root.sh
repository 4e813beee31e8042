#!/usr/bin/env bash
# A clean Debian 12 can build, test and run what is committed here with nothing but packages.txt: a minimal root is
# made, a clone of this checkout goes into it, and inside it ./dev installs what it lacks and runs the tests, and the
# installed app draws its first screen and answers in a window. It needs root and takes half an hour or more, so it is
# run by hand.
#
#   sudo tests/programs/clean_root.sh [ROOT=a new temporary folder] [MIRROR=the one apt here uses]
#
# A ROOT that is already a Debian root is used again; its earlier clone is replaced. Inside the root the script calls
# itself with --first-screen.
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Inside the root, under an X server: the app installed to a prefix shows its first screen, a picture of many colours
# rather than an empty window.
first_screen() {
  cmake --install "$(dirname "$0")/../../build/release" --prefix /opt/coloring-book >/dev/null
  /opt/coloring-book/bin/coloring-book --data-dir "$(mktemp -d)" --size 450x800 &
  local app=$! window colours
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Coloring Book$")
  sleep 5
  import -window "$window" /root/first_screen.png
  kill "$app" && wait "$app"
  colours=$(convert /root/first_screen.png -format %k info:)
  ((colours > 1000)) || fail "the first screen has only $colours colours: /root/first_screen.png"
}

if [[ ${1:-} == --first-screen ]]; then
  first_screen
  exit
fi

((EUID == 0)) || fail "it needs root, for debootstrap and chroot"
source=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
root=${1:-$(mktemp -d /var/tmp/clean-root.XXXXXX)}
root=$(readlink -f "$root")

# The first Debian archive that this machine's apt reads, in either format of its sources.
host_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ ! -f $file ]] || cat "$file"
  done | sed -nE \
    -e 's/^deb (\[[^]]*\] )?([^ ]*\/debian\/?) bookworm .*/\2/p' \
    -e 's/^URIs: *([^ ]*\/debian\/?)$/\1/p' | awk 'NR == 1'
}
mirror=${2:-$(host_mirror)}
[[ -n $mirror ]] || fail "no Debian mirror in /etc/apt; give one as the second argument"

if [[ ! -x $root/usr/bin/apt-get ]]; then
  command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap
  echo "Making a minimal Debian 12 in $root from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "Cloning $(git -C "$source" rev-parse --abbrev-ref HEAD) at $(git -C "$source" rev-parse --short HEAD)"
rm -rf "$root/root/coloring-book"
git clone --quiet --no-hardlinks "$source" "$root/root/coloring-book"

mounted=()
unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount --recursive --lazy "${mounted[i]}" || true; done
}
trap unmount EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")

# Inside, the packages come from ./dev alone.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb JOBS="${JOBS:-$(nproc)}" \
  bash -euo pipefail -c '
    cd /root/coloring-book
    ./dev test
    xvfb-run -a -s "-screen 0 1280x1024x24" tests/programs/clean_root.sh --first-screen
    xvfb-run -a -s "-screen 0 1280x1024x24" tests/programs/window.sh build/release
  ' || fail "see above; the root is kept in $root"
echo "A clean Debian 12 builds, tests and runs the app. The root is kept in $root."
