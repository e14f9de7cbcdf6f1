#!/bin/sh
# The Debian package that `make deb` builds: the stripped programs (dugout
# and its PDF maker) and the manual page and nothing else, the dependencies
# worked out from the libraries of both, the program's version.
# usage: package_test.sh BUILD SOURCE
. "$(dirname "$0")/prelude.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    exit 1
}
deb=$(ls "$tmp"/out/dugout_*.deb)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' >"$tmp/files"
printf '%s\n' ./usr/bin/dugout ./usr/libexec/dugout/dugout-pdf ./usr/share/man/man1/dugout.1.gz >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "the package holds other files than the programs and the manual page"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -Eq '(^|, )libc6( |,|$)' || fail "Depends does not name libc6"
echo "$depends" | grep -Eq '(^|, )(libncursesw6|libtinfo6)( |,|$)' || fail "Depends names neither libncursesw6 nor libtinfo6"
echo "$depends" | grep -Eq '(^|, )libcairo2( |,|$)' || fail "Depends does not name libcairo2 (the PDF maker's)"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

dpkg-deb -x "$deb" "$tmp/root"
version=$("$tmp/root/usr/bin/dugout" --version)
[ "$version" = "dugout $(dpkg-deb -f "$deb" Version)" ] || fail "package version differs from \"$version\""
for program in bin/dugout libexec/dugout/dugout-pdf; do
    file "$tmp/root/usr/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
gzip -dc "$tmp/root/usr/share/man/man1/dugout.1.gz" | cmp -s - "$build/doc/dugout.1" ||
    fail "the packaged manual page is not the built doc/dugout.1"
exit $status
