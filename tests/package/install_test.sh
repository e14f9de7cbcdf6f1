#!/bin/sh
# `make install` and `make uninstall` (scripts/install.sh) into a DESTDIR:
# the stripped programs (dugout, and the PDF maker it finds in
# libexec/dugout), the manual page, the licence and the changelog under
# PREFIX, then exactly those removed again, and nothing else touched.
# usage: install_test.sh BUILD SOURCE
. "$(dirname "$0")/prelude.sh"
root="$tmp/root"
list="$tmp/installed_files.txt"
mkdir -p "$root/usr/local/bin"
echo "not ours" >"$root/usr/local/bin/other"

DESTDIR="$root" sh "$source/scripts/install.sh" install "$build" /usr/local "$list" >"$tmp/log" 2>&1 || {
    cat "$tmp/log"
    exit 1
}
(cd "$root" && find . -type f | sort) >"$tmp/files"
printf '%s\n' ./usr/local/bin/dugout ./usr/local/bin/other ./usr/local/libexec/dugout/dugout-pdf \
    ./usr/local/share/doc/dugout/changelog.gz ./usr/local/share/doc/dugout/copyright \
    ./usr/local/share/man/man1/dugout.1.gz >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "install put other files in place"
for program in bin/dugout libexec/dugout/dugout-pdf; do
    file "$root/usr/local/$program" | grep -q ', stripped' || fail "the installed $program is not stripped"
done
"$root/usr/local/bin/dugout" --version >/dev/null || fail "the installed binary does not run"
# The installed program makes its PDF with the installed PDF maker.
mkdir "$tmp/league"
(cd "$tmp/league" && "$build/make_sample_league" >/dev/null) || fail "no sample league"
"$root/usr/local/bin/dugout" -C "$tmp/league" export SAMPLE --format=pdf >"$tmp/log" 2>&1 || {
    cat "$tmp/log"
    fail "the installed program made no PDF"
}
head -c 5 "$tmp/league/SAMPLE.pdf" 2>/dev/null | grep -q '%PDF-' || fail "SAMPLE.pdf is no PDF"
gzip -dc "$root/usr/local/share/man/man1/dugout.1.gz" | cmp -s - "$build/doc/dugout.1" ||
    fail "the installed manual page is not the built doc/dugout.1"

# Uninstalling removes the files of the list only: check it names nothing
# outside the DESTDIR before anything is removed.
if awk -v root="$root/" 'index($0, root) != 1 { found = 1 } END { exit !found }' "$list"; then
    cat "$list"
    echo "the list of installed files names files outside $root"
    exit 1
fi
sh "$source/scripts/install.sh" uninstall "$list" >"$tmp/log"
(cd "$root" && find . -type f | sort) >"$tmp/files"
echo ./usr/local/bin/other >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "uninstall did not remove exactly what was installed"
for folder in libexec/dugout share/doc/dugout; do
    [ ! -e "$root/usr/local/$folder" ] || fail "uninstall left the folder $folder"
done
[ ! -e "$list" ] || fail "the list of installed files is still there"
sh "$source/scripts/install.sh" uninstall "$list" | grep -q '^Nothing to uninstall' || fail "a second uninstall did not say so"
exit $status
