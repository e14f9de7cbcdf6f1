#!/bin/sh
# The style and the static checks, as `make lint` runs them:
#   scripts/lint.sh BUILD-FOLDER [JOBS]
# clang-format's verdict on every tracked .cpp and .h (.clang-format), then
# clang-tidy (.clang-tidy) over the product folders' and tools/' sources with
# the compile commands of BUILD-FOLDER, JOBS files at a time. The tests are
# left out: they hold half the sources and would double the time.
set -euf  # no globbing: the patterns below are git's
build="$1"
jobs="${2:-2}"
cd "$(dirname "$0")/.."
out=$(mktemp)
trap 'rm -f "$out"' EXIT

echo "clang-format: every tracked .cpp and .h"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

folders="app cli exports season sort reports players league forms screens common stats platform terminal storage printing pdf compat tools"
echo "clang-tidy: $(git ls-files -- $(printf '%s/*.cpp ' $folders) | wc -l) sources of $folders, $jobs at a time"
status=0
git ls-files -z -- $(printf '%s/*.cpp ' $folders) |
    xargs -0 -P "$jobs" -n 2 clang-tidy -p "$build" --quiet >"$out" 2>&1 || status=$?
# clang's own count of the warnings it saw in system headers says nothing.
grep -Ev '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$out" || true
[ "$status" -eq 0 ] || { echo "clang-tidy found the problems above" >&2; exit 1; }
