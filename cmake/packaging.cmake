# What `make install` and `make deb` put in place besides the programs: the
# manual page, compressed as Debian keeps its pages, the licence and the
# changelog; and the Debian package.
include(GNUInstallDirs)

# The page takes its version from the project's, like the program.
set(man_page ${PROJECT_BINARY_DIR}/doc/dugout.1)
configure_file(${PROJECT_SOURCE_DIR}/doc/dugout.1.in ${man_page} @ONLY)
set(man_page_gz ${CMAKE_BINARY_DIR}/dugout.1.gz)
add_custom_command(
    OUTPUT ${man_page_gz}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${man_page} ${man_page_gz}
    DEPENDS ${man_page}
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page_gz})
install(FILES ${man_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(DUGOUT_MAINTAINER "The Dugout developers <dugout@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
# The day of this version, as the manual page gives it.
set(DUGOUT_RELEASE_DATE "Thu, 24 Dec 2026 12:00:00 +0000")

# The licence as Debian keeps it (usr/share/doc/dugout/copyright, in the
# machine-readable format), taken from LICENSE so that it is written once:
# the copyright line, then the text after it, each line indented by a blank
# and an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) [^\n]*" copyright_line "${licence}")
string(REGEX REPLACE "^Copyright \\(c\\) " "" DUGOUT_COPYRIGHT "${copyright_line}")
string(FIND "${licence}" "${copyright_line}" copyright_at)
string(LENGTH "${copyright_line}" copyright_length)
math(EXPR licence_at "${copyright_at} + ${copyright_length}")
string(SUBSTRING "${licence}" ${licence_at} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
set(DUGOUT_LICENCE_TEXT " ${licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package's changelog, compressed as Debian keeps it (lintian wants one
# in every package; this is a native one, so it is changelog.gz).
set(changelog ${PROJECT_BINARY_DIR}/changelog)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${changelog} @ONLY)
set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${changelog_gz}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${changelog} ${changelog_gz}
    DEPENDS ${changelog}
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dugout)
set(CPACK_PACKAGE_VENDOR "The Dugout developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "season statistics of an amateur baseball league")
# Lines of at most 80 characters, as Debian's tools read the description.
set(CPACK_PACKAGE_DESCRIPTION
    "Dugout keeps the season statistics of one amateur baseball league: rosters,"
    "game-by-game batting and fielding figures added to season totals, sorted"
    "lists, and team reports on screen or printer. It is a full-screen terminal"
    "program for a terminal of 80x25 or larger.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUGOUT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the libraries each program links (dpkg-shlibdeps
# over every ELF file of the package: dugout and dugout-pdf), and the font
# the PDF maker draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
