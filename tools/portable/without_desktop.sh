#!/bin/sh
# Runs a command as on a machine without the desktop's drawing and font libraries:
#   tools/portable/without_desktop.sh build/splitstone --shots DIR
# In a private mount namespace (unshare), librsvg, cairo and fontconfig are covered by
# /dev/null, so they cannot be loaded, and the system font folders are empty. Nothing outside
# the command sees a change. Exits with 77 when no namespace can be made here (a container
# that forbids it), so a test can tell "cannot check" from "failed".
set -eu
if [ "${1:-}" != "--inside" ]; then
  command -v unshare >/dev/null 2>&1 || { echo "without_desktop: no unshare here" >&2; exit 77; }
  unshare -rm --propagation private true 2>/dev/null || { echo "without_desktop: no private mount namespace here" >&2; exit 77; }
  exec unshare -rm --propagation private "$0" --inside "$@"
fi
shift
ldconfig=$(command -v ldconfig || echo /sbin/ldconfig)
for name in librsvg-2.so.2 libcairo.so.2 libfontconfig.so.1; do
  for lib in $("$ldconfig" -p | awk -v n="$name" '$1 == n { print $NF }'); do
    mount --bind /dev/null "$(readlink -f "$lib")"
  done
done
for fonts in /usr/share/fonts /usr/local/share/fonts; do
  if [ -d "$fonts" ]; then mount -t tmpfs none "$fonts"; fi
done
exec "$@"
