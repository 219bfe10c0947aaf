# SPDX-License-Identifier: MIT
#
# PCK_HARDENING builds the programs the way Debian builds its own packages: fortified libc
# calls, a strong stack protector, position-independent executables and a read-only,
# immediately bound relocation table. The package is built from such a tree.
#
# Sanitizer builds leave it out: AddressSanitizer replaces the checked libc calls itself,
# and the fortified ones would only hide its reports.
option(PCK_HARDENING "Build with the hardening flags of Debian packages" ON)

if(PCK_HARDENING AND NOT PCK_SANITIZE)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    # _FORTIFY_SOURCE needs the optimiser (without it glibc only warns), so the optimised
    # build types get it; a compiler that defines it already must not see a second,
    # conflicting definition.
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
        -fstack-protector-strong)
    add_link_options(-Wl,-z,relro,-z,now)

    # The same sources build the same programs wherever the trees lie: the compiler writes
    # the source and build folders into the debug information, from which the build id of a
    # stripped program is computed, under fixed names. (A debug build keeps the real ones
    # for the debugger.)
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.;-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
endif()
