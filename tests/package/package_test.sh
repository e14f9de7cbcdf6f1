#!/bin/sh
# The Debian package that `make deb` builds: the stripped programs (dugout
# and its PDF maker), the manual page, the licence and the changelog and
# nothing else, the dependencies worked out from the libraries of both (and
# the PDF's font), the program's version, no error lintian finds, and both
# programs built with the hardening of Debian's packages.
# usage: package_test.sh BUILD SOURCE
. "$(dirname "$0")/prelude.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    exit 1
}
deb=$(ls "$tmp"/out/dugout_*.deb)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' >"$tmp/files"
printf '%s\n' ./usr/bin/dugout ./usr/libexec/dugout/dugout-pdf ./usr/share/doc/dugout/changelog.gz \
    ./usr/share/doc/dugout/copyright ./usr/share/man/man1/dugout.1.gz >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "the package holds other files than the programs, the manual page and the docs"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -Eq '(^|, )libc6( |,|$)' || fail "Depends does not name libc6"
echo "$depends" | grep -Eq '(^|, )(libncursesw6|libtinfo6)( |,|$)' || fail "Depends names neither libncursesw6 nor libtinfo6"
echo "$depends" | grep -Eq '(^|, )libcairo2( |,|$)' || fail "Depends does not name libcairo2 (the PDF maker's)"
echo "$depends" | grep -Eq '(^|, )fonts-dejavu-core( |,|$)' || fail "Depends does not name fonts-dejavu-core (the PDF's font)"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

dpkg-deb -x "$deb" "$tmp/root"
version=$("$tmp/root/usr/bin/dugout" --version)
[ "$version" = "dugout $(dpkg-deb -f "$deb" Version)" ] || fail "package version differs from \"$version\""
for program in bin/dugout libexec/dugout/dugout-pdf; do
    file "$tmp/root/usr/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
# The hardening itself, read from each program as lintian's and
# hardening-check's tests read it: a position-independent executable,
# relocations read-only and bound at start-up, the stack protector and the
# C library's checked calls (_FORTIFY_SOURCE).
for program in bin/dugout libexec/dugout/dugout-pdf; do
    elf="$tmp/root/usr/$program"
    readelf -hW "$elf" | grep -Eq 'Type:[[:space:]]+DYN' || fail "$program is not a position-independent executable"
    readelf -lW "$elf" | grep -q 'GNU_RELRO' || fail "$program has no read-only relocations (relro)"
    readelf -dW "$elf" | grep -Eq '\((FLAGS|BIND_NOW)\).*BIND_NOW|\(FLAGS_1\).* NOW' ||
        fail "$program is not bound at start-up (-z now)"
    readelf --dyn-syms -W "$elf" >"$tmp/symbols"
    grep -q ' __stack_chk_fail@' "$tmp/symbols" || fail "$program has no stack protector"
    grep -Eq ' __[a-z0-9_]+_chk@' "$tmp/symbols" || fail "$program calls none of the checked C library functions"
done
gzip -dc "$tmp/root/usr/share/man/man1/dugout.1.gz" | cmp -s - "$build/doc/dugout.1" ||
    fail "the packaged manual page is not the built doc/dugout.1"
copyright="$tmp/root/usr/share/doc/dugout/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"
# Every line of the licence is in it, as the format indents it.
sed -e '1,/^Copyright/d' -e 's/^$/./' -e 's/^/ /' "$source/LICENSE" | sed '1{/^ \.$/d}' >"$tmp/licence"
[ -s "$tmp/licence" ] && grep -Fxf "$tmp/licence" "$copyright" | cmp -s - "$tmp/licence" ||
    fail "the copyright file does not hold LICENSE's text"
gzip -dc "$tmp/root/usr/share/doc/dugout/changelog.gz" | head -n 1 | grep -q "^dugout ($(dpkg-deb -f "$deb" Version))" ||
    fail "the changelog does not begin with this version"

# Every level of tag (-I --pedantic), so the hardening tags show too.
if command -v lintian >/dev/null; then
    lintian -I --pedantic "$deb" >"$tmp/lintian" 2>&1 || true
    cat "$tmp/lintian"
    ! grep -q '^E: ' "$tmp/lintian" || fail "lintian finds errors in the package"
    ! grep -q ' hardening-' "$tmp/lintian" || fail "lintian finds a program built without hardening"
else
    fail "lintian is not installed (scripts/install-deps.sh installs it)"
fi
exit $status
