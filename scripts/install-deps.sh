#!/bin/sh
# Installs the Debian packages that building, running and testing Dugout need,
# when they are missing. Uses sudo when not run as root.
set -eu
# groff-base and man-db check the manual page; dpkg-dev and file let CPack
# work out the Debian package's dependencies, and lintian checks the package.
packages="cmake make g++ pkg-config libncurses-dev libgtest-dev googletest tmux python3 groff-base man-db dpkg-dev file"
packages="$packages lintian"
# Printing: PDF through cairo with an embedded DejaVu Sans Mono, the CUPS
# client for print queues; the tests read PDFs back with poppler and print
# through a scheduler of their own.
packages="$packages libcairo2-dev fonts-dejavu-core cups-client poppler-utils cups-daemon"
# The exports' web page is tested in headless Chromium.
packages="$packages chromium"
# The schedule's calendars are read back by a real iCalendar parser.
packages="$packages python3-icalendar"
# The benchmarks, and dialog to hold the terminal program against.
if [ "${1:-}" = "--bench" ]; then packages="$packages libbenchmark-dev dialog"; fi
if [ "${1:-}" = "--fuzz" ]; then packages="$packages clang libclang-rt-14-dev"; fi
# make lint and the clang build of make test.
if [ "${1:-}" = "--clang" ]; then packages="$packages clang clang-format clang-tidy"; fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
