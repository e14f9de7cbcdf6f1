# What `make install` and `make deb` put in place besides the binary: the
# manual page, compressed as Debian keeps its pages; and the Debian package.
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dugout)
set(CPACK_PACKAGE_VENDOR "The Dugout developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "season statistics of an amateur baseball league")
set(CPACK_PACKAGE_DESCRIPTION
    "Dugout keeps the season statistics of one amateur baseball league: rosters, "
    "game-by-game batting and fielding figures added to season totals, sorted "
    "lists, and team reports on screen or printer. It is a full-screen terminal "
    "program for a terminal of 80x25 or larger.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUGOUT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
