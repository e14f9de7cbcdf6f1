#!/bin/sh
# The manual page renders without a single warning, and has the sections a
# reader looks for.
# usage: man_page_test.sh PAGE
set -eu
page=$1
status=0

warnings=$(groff -ww -z -man "$page" 2>&1) || status=1
if [ -n "$warnings" ]; then
    echo "groff -ww -z -man warns:"
    echo "$warnings"
    status=1
fi
if command -v man >/dev/null 2>&1; then
    warnings=$(MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null) || status=1
    if [ -n "$warnings" ]; then
        echo "man --warnings -l warns:"
        echo "$warnings"
        status=1
    fi
fi

for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    grep -Eq "^\.SH \"?$section\"?$" "$page" || { echo "no section $section"; status=1; }
done
exit $status
