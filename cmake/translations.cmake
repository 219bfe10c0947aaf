# SPDX-License-Identifier: MIT
# The English translation of both trainers: i18n/pck_en.ts, one file for both programs
# (they share most of their texts), kept with Qt's translation tools.
#
#   cmake --build --preset dev --target update_translations
#
# runs lupdate over the sources of the programs and their layers (not the tests, tools or
# pcktrace) and brings the file up to date: new texts come in unfinished, texts no longer
# in the sources go. Translate them (Qt Linguist, or by hand in the XML), then build: the
# build compiles the file with lrelease and puts the result into the platform library's
# resources (":/i18n/pck_en.qm"), so every program, test and tool that links it carries
# the translation, and nothing is installed beside the programs. The test
# translations_up_to_date fails while the file lags behind the sources.
#
# lupdate finds tr(), QCoreApplication::translate() and QT_TRANSLATE_NOOP; the models,
# which have no Qt, mark their texts with PCK_TRANSLATABLE (common/model/translatable.h),
# which lupdate is told to read as QT_TRANSLATE_NOOP.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(PCK_TRANSLATION_FILES ${PROJECT_SOURCE_DIR}/i18n/pck_en.ts)
# lupdate runs in the source tree, which is also where the includes start ("-I ."): it has
# to see the class a tr() belongs to, namespace and all, to file the text under the context
# that tr() looks in at run time.
set(PCK_LUPDATE_OPTIONS
    -silent -I . -locations none -no-obsolete -source-language ru -target-language en
    -tr-function-alias QT_TRANSLATE_NOOP+=PCK_TRANSLATABLE)

# pck_translations(target DIRS dir...): the translation built into target's resources, and
# the targets that keep it up to date with the sources under the given folders.
function(pck_translations target)
    cmake_parse_arguments(A "" "" "DIRS" ${ARGN})
    set(sources)
    foreach(dir ${A_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
             ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    # Sorted, relative to the source tree: the file lupdate writes is the same on every
    # machine, so the check below can compare it byte for byte.
    list(SORT sources)
    list(JOIN sources "\n" source_lines)
    set(source_list ${CMAKE_CURRENT_BINARY_DIR}/lupdate_sources.lst)
    file(CONFIGURE OUTPUT ${source_list} CONTENT "${source_lines}\n")

    qt6_add_lrelease(${target} TS_FILES ${PCK_TRANSLATION_FILES} OPTIONS -silent
                     QM_FILES_OUTPUT_VARIABLE qm_files)
    # Format 1 stores no time of the files: the same sources build the same programs.
    qt6_add_resources(${target} "${target}_translations" PREFIX "/i18n"
                      BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files}
                      OPTIONS --format-version 1)

    set(lupdate $<TARGET_FILE:Qt6::lupdate>)
    add_custom_target(update_translations
        COMMAND ${lupdate} ${PCK_LUPDATE_OPTIONS} @${source_list} -ts ${PCK_TRANSLATION_FILES}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Bringing the translation files up to date with the sources"
        VERBATIM)

    if(PCK_TESTS)
        add_test(NAME translations_up_to_date
                 COMMAND ${CMAKE_COMMAND} -DLUPDATE=${lupdate}
                         "-DOPTIONS=${PCK_LUPDATE_OPTIONS}" -DSOURCE_LIST=${source_list}
                         "-DTS_FILES=${PCK_TRANSLATION_FILES}"
                         -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/translations_check
                         -P ${PROJECT_SOURCE_DIR}/cmake/check_translations.cmake
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()
