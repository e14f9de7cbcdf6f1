#!/bin/sh
# Installs the Debian packages that building, running and testing Dugout need,
# when they are missing. Uses sudo when not run as root.
set -eu
# groff-base and man-db check the manual page; dpkg-dev and file let CPack
# work out the Debian package's dependencies.
packages="cmake make g++ pkg-config libncurses-dev libgtest-dev googletest tmux groff-base man-db dpkg-dev file"
if [ "${1:-}" = "--bench" ]; then packages="$packages libbenchmark-dev"; fi
if [ "${1:-}" = "--fuzz" ]; then packages="$packages clang libclang-rt-14-dev"; fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
