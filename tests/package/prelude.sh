# What the package tests share, read with ". prelude.sh" before their own
# steps: the build and source folders of their arguments, a temporary folder
# removed on exit, and fail, which notes a failure and goes on.
# usage of a test: TEST.sh BUILD SOURCE
set -eu
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() {
    echo "$*"
    status=1
}
