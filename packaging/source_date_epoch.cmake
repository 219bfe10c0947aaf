# SPDX-License-Identifier: MIT
#
# Read by CPack before it packs (CPACK_PROJECT_CONFIG_FILE): the time stamps in the package
# are those of the sources, so that the same sources give the same package, byte for byte.
# SOURCE_DATE_EPOCH set by the one who packs wins; else the time of the last commit; else,
# outside a git checkout, the time of the newest entry of the changelog.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    return()
endif()
set(_epoch "")
find_program(_git git)
if(_git)
    execute_process(
        COMMAND ${_git} -C ${CPACK_PCK_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE _epoch
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
        set(_epoch "")
    endif()
endif()
if(NOT _epoch MATCHES "^[0-9]+$")
    find_program(_parsechangelog dpkg-parsechangelog)
    if(_parsechangelog)
        execute_process(
            COMMAND ${_parsechangelog} -l ${CPACK_PCK_SOURCE_DIR}/packaging/changelog
                    -S Timestamp
            OUTPUT_VARIABLE _epoch
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
endif()
if(_epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
else()
    message(WARNING "No time of the sources found: the package carries the time it is made")
endif()
