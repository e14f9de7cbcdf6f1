# The hardening Debian builds its packages with: stack protection, PIE,
# read-only relocations bound at start-up, and the checked forms of the C
# library's string and memory calls. The checks of _FORTIFY_SOURCE work only
# in optimised code (glibc warns, so -Werror fails, without optimisation),
# and they get in the way of AddressSanitizer's own interception: they are
# left out of the Debug and the sanitized and fuzzing builds.
option(DUGOUT_HARDEN "Build with the hardening flags of Debian's packages" ON)
if(NOT DUGOUT_HARDEN)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
if(NOT DUGOUT_SANITIZE AND NOT DUGOUT_FUZZ)
    # -U first: a compiler that defines it already would otherwise warn.
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
