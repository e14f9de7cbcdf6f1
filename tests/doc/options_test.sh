#!/bin/sh
# The options (and the commands, once there are any) that --help lists are
# those the manual page describes, spelt the same; the page names the
# program's version.
# usage: options_test.sh DUGOUT PAGE
set -eu
dugout=$1
page=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$dugout" --help >"$tmp/help"
status=0

# The left column of a block of --help ("Options:", "Commands:"), one a line.
help_block() {
    awk -v head="$1" '$0 == head { on = 1; next } on && /^$/ { on = 0 } on' "$tmp/help" |
        sed -e 's/^ *//' -e 's/  .*//' | sort
}

# The tags of the .TP entries of a section of the page, font escapes removed.
page_section() {
    awk -v section="$1" '
        /^\.SH/ { name = $0; sub(/^\.SH +/, "", name); gsub(/"/, "", name); on = (name == section); next }
        on && /^\.TP/ { tag = 1; next }
        on && tag { print; tag = 0 }
    ' "$page" | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' | sort
}

compare() {
    help_block "$1" >"$tmp/from-help"
    page_section "$2" >"$tmp/from-page"
    if ! diff -u "$tmp/from-help" "$tmp/from-page" >"$tmp/diff"; then
        echo "--help \"$1\" and the page's $2 differ:"
        cat "$tmp/diff"
        status=1
    fi
}

compare "Options:" OPTIONS
compare "Commands:" COMMANDS
[ "$(help_block "Options:" | wc -l)" -gt 0 ] || { echo "--help lists no options"; status=1; }

version=$("$dugout" --version)
grep -Eq "^\.TH DUGOUT 1 [^ ]+ \"$version\"" "$page" || {
    echo "the page's .TH does not name \"$version\""
    status=1
}
exit $status
