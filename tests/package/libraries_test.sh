#!/bin/sh
# The terminal program links a terminal's libraries only: nothing of the PDF
# maker's drawing (cairo and what it brings) is loaded with it. The PDF maker
# has them.
# usage: libraries_test.sh DUGOUT DUGOUT_PDF
set -eu
status=0
drawing='cairo|pixman|fontconfig|freetype|png|X11|xcb'
ldd "$1" >/dev/null || { echo "ldd cannot read $1"; exit 1; }
if ldd "$1" | grep -Ei "lib($drawing)"; then
    echo "$1 links the libraries above"
    status=1
fi
ldd "$2" | grep -q 'libcairo' || { echo "$2 does not link cairo"; status=1; }
exit $status
