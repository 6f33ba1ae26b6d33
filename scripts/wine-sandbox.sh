#!/usr/bin/env bash
# Runs a command (a Wine run and whatever goes with it) where no serial device exists:
# in a private mount namespace whose /dev is a small tmpfs holding only null, zero,
# random, urandom, tty, ptmx and the pseudo-terminals. Wine maps COM1-COM4 to
# /dev/ttyS0-3 on its own, and /dev/ttyS0 on our machines is the console UART; in here
# no COM port reaches anything but the pseudo-terminals a test maps explicitly.
#
# Usage: scripts/wine-sandbox.sh COMMAND [ARG ...]   (needs root, as unshare does)
set -euo pipefail

if [ "${VARROW_IN_WINE_SANDBOX:-}" != 1 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo -E"
  exec $SUDO env VARROW_IN_WINE_SANDBOX=1 unshare --mount --propagation private -- "$0" "$@"
fi

# Inside the namespace: whatever is mounted here is gone when the command ends.
newdev=$(mktemp -d /tmp/varrow-dev.XXXXXX)
mount -t tmpfs -o size=64k,mode=755 varrow-dev "$newdev"
for node in null zero random urandom tty; do
  touch "$newdev/$node"
  mount --bind "/dev/$node" "$newdev/$node"
done
mkdir "$newdev/pts"
# The host's pseudo-terminals, so a pseudo-terminal has one number inside and outside.
# A new one is made through the multiplexer of that same instance: /dev/ptmx outside
# finds its instance by the path it sits at, which a bind mount here would not keep.
mount --bind /dev/pts "$newdev/pts"
ln -s pts/ptmx "$newdev/ptmx"
mount --move "$newdev" /dev
rmdir "$newdev" 2>/dev/null || true

shopt -s nullglob
serial=(/dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/ttyAMA*)
shopt -u nullglob
if [ ${#serial[@]} -ne 0 ]; then
  echo "wine-sandbox: serial devices still visible: ${serial[*]}" >&2
  exit 1
fi
unset VARROW_IN_WINE_SANDBOX
exec "$@"
