# A freshly made minimal Debian root for the checks that install or build as
# a new machine would (tools/install_check.sh, tools/fresh_root_check.sh).
# Needs root (debootstrap, mount, chroot) and the mirror apt is configured
# with. Source it after tools/common.sh.
# shellcheck shell=bash

# Makes a minimal root of this machine's release in a new folder, copies
# the machine's Debian sources into it, mounts what programs inside need,
# and removes it all when the script exits. Sets DEBIAN_ROOT.
make_debian_root() {
  [ "$(id -u)" -eq 0 ] || { echo "$1: run as root (debootstrap, mount, chroot)" >&2; exit 1; }
  install_missing_packages debootstrap
  local mirror
  mirror=$(apt_debian_mirror)
  DEBIAN_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-root.XXXXXX")
  trap remove_debian_root EXIT
  echo "$1: making a minimal Debian $(debian_codename) root in $DEBIAN_ROOT from $mirror"
  if ! debootstrap --variant=minbase "$(debian_codename)" "$DEBIAN_ROOT" "$mirror" \
         >"$DEBIAN_ROOT.log" 2>&1; then
    tail -n 20 "$DEBIAN_ROOT.log"
    echo "$1: debootstrap failed" >&2
    exit 1
  fi
  rm -f "$DEBIAN_ROOT.log"
  # The same archives as this machine, updates and security included.
  apt_debian_sources | sed 's/^/deb /' >"$DEBIAN_ROOT/etc/apt/sources.list"
  cp /etc/resolv.conf "$DEBIAN_ROOT/etc/resolv.conf" 2>/dev/null || true
  mount -t proc proc "$DEBIAN_ROOT/proc"
  mount -t sysfs sys "$DEBIAN_ROOT/sys"
  mount --bind /dev "$DEBIAN_ROOT/dev"
  mount --bind /dev/pts "$DEBIAN_ROOT/dev/pts"
  mount -t tmpfs shm "$DEBIAN_ROOT/dev/shm"
}

remove_debian_root() {
  local mount
  [ -n "${DEBIAN_ROOT:-}" ] || return 0
  # Programs a test left running inside would keep the mounts busy.
  for mount in dev/shm dev/pts dev sys proc; do
    umount -l "$DEBIAN_ROOT/$mount" 2>/dev/null || true
  done
  rm -rf --one-file-system "$DEBIAN_ROOT"
}

# Runs a command inside the root with a clean environment; further
# variables can be given as NAME=VALUE before the command.
in_root() {
  chroot "$DEBIAN_ROOT" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
