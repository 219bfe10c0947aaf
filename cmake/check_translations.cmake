# SPDX-License-Identifier: MIT
# cmake -DLUPDATE=... -DOPTIONS=... -DSOURCE_LIST=... -DTS_FILES=... -DSCRATCH=dir -P this
#
# Fails when a translation file is not what lupdate makes of the sources today: a text was
# added, changed or marked in the sources and the file was not brought up to date, so the
# translation lacks it and the program would show it untranslated. The check runs lupdate
# on a copy; the committed file is never touched.

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(stale)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${SCRATCH}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${ts} committed)
    file(READ ${copy} updated)
    if(NOT committed STREQUAL updated)
        list(APPEND stale ${ts})
        find_program(DIFF diff)
        if(DIFF)
            execute_process(COMMAND ${DIFF} -u ${ts} ${copy} OUTPUT_VARIABLE difference)
            message("${difference}")
        endif()
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the sources: ${stale}\n"
            "Run `cmake --build --preset dev --target update_translations`, translate the "
            "texts it marks unfinished and commit the file.")
endif()
message(STATUS "translation files up to date")
