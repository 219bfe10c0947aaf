# SPDX-License-Identifier: MIT
#
# Run by CPack once it has installed and stripped the files of the package into its staging
# folder: drops the compiler's .comment section (and a plain .note) from the programs, as
# Debian's own package tools do. It names the compiler versions only and is never loaded.
if(NOT CPACK_OBJCOPY_EXECUTABLE)
    return()
endif()
file(GLOB _programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(_program ${_programs})
    execute_process(
        COMMAND ${CPACK_OBJCOPY_EXECUTABLE} --remove-section=.comment --remove-section=.note
                ${_program}
        RESULT_VARIABLE _status
        ERROR_VARIABLE _error)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR "objcopy could not clean ${_program}: ${_error}")
    endif()
endforeach()
