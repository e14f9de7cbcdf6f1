#!/bin/sh
# `make install` and `make uninstall`.
#   install.sh install BUILD PREFIX LIST   installs the stripped programs (dugout
#                                          in bin, the PDF maker dugout-pdf in
#                                          libexec/dugout), the manual page, the
#                                          licence and the changelog under
#                                          DESTDIR/PREFIX
#   install.sh uninstall LIST              removes exactly the files installed,
#                                          and the folders named dugout that
#                                          they leave empty
# LIST keeps what was installed, whole paths with DESTDIR, taken from cmake's
# install_manifest.txt right after cmake --install: packaging with CPack
# rewrites that manifest with the package's paths, so it cannot be used later.
set -eu
action=${1:-}

case "$action" in
install)
    build=$2 list=$4
    prefix=$(printf '%s' "$3" | sed 's:/*$::')
    cmake --install "$build" --prefix "$prefix" --strip
    manifest="$build/install_manifest.txt"
    if ! awk -v prefix="$prefix/" 'NF && index($0, prefix) != 1 { outside = 1 } END { exit outside }' "$manifest"; then
        echo "$manifest names files outside $prefix: not kept for uninstall" >&2
        exit 1
    fi
    {
        if [ -f "$list" ]; then cat "$list"; fi
        awk -v destdir="${DESTDIR:-}" 'NF { print destdir $0 }' "$manifest"
    } | sort -u >"$list.new"
    mv "$list.new" "$list"
    ;;
uninstall)
    list=$2
    if [ ! -f "$list" ]; then
        echo "Nothing to uninstall: $list is missing (make install writes it)."
        exit 0
    fi
    while IFS= read -r file; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            rm -f -- "$file"
            echo "Removed $file"
        fi
        folder=$(dirname -- "$file")
        if [ "$(basename -- "$folder")" = dugout ] && rmdir -- "$folder" 2>/dev/null; then
            echo "Removed $folder"
        fi
    done <"$list"
    rm -f -- "$list"
    ;;
*)
    echo "usage: $0 install BUILD PREFIX LIST | uninstall LIST" >&2
    exit 2
    ;;
esac
