# SPDX-License-Identifier: MIT
# Helpers that keep the per-directory lists short: every directory is one target whose
# sources are the .cpp files it holds, so adding a file needs no edit of any CMakeLists.

# pck_library(name DIR dir [SUBDIRS sub...] [QT] [LIBS ...] [EXCLUDE file...]): SUBDIRS are
# folders below dir whose sources belong to the same target (a model's circuits/).
function(pck_library name)
    cmake_parse_arguments(A "QT" "DIR" "LIBS;EXCLUDE;SUBDIRS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.qrc)
    file(GLOB hdrs CONFIGURE_DEPENDS ${A_DIR}/*.h)
    foreach(sub ${A_SUBDIRS})
        file(GLOB sub_srcs CONFIGURE_DEPENDS ${A_DIR}/${sub}/*.cpp)
        file(GLOB sub_hdrs CONFIGURE_DEPENDS ${A_DIR}/${sub}/*.h)
        list(APPEND srcs ${sub_srcs})
        list(APPEND hdrs ${sub_hdrs})
    endforeach()
    foreach(ex ${A_EXCLUDE})
        list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${A_DIR}/${ex})
    endforeach()
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    if(A_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    endif()
    pck_warnings(${name})
endfunction()

# pck_program(name SOURCES file... LIBS ... [QT] [INSTALL]): an executable of the tree,
# built with the project's warnings; QT runs moc over it, INSTALL puts it into bin/.
function(pck_program name)
    cmake_parse_arguments(A "QT;INSTALL" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    if(A_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
    pck_warnings(${name})
    if(A_INSTALL)
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()

# pck_test(name DIRS dir... [QT] [LIBS ...] [DEFINES ...] [DEPENDS target...]): one
# GoogleTest binary per test folder, registered with CTest. Qt test binaries get a main
# that owns a QApplication and run on the offscreen platform. DEFINES are compile
# definitions (paths of the programs a suite runs); DEPENDS are targets built before it.
function(pck_test name)
    cmake_parse_arguments(A "QT" "" "DIRS;LIBS;DEFINES;DEPENDS" ${ARGN})
    set(srcs)
    foreach(d ${A_DIRS})
        file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp)
        list(APPEND srcs ${s})
    endforeach()
    add_executable(${name} ${srcs})
    target_compile_definitions(${name} PRIVATE ${A_DEFINES})
    if(A_DEPENDS)
        add_dependencies(${name} ${A_DEPENDS})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(A_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PRIVATE ${A_LIBS} pck_test_support GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
    endif()
    pck_warnings(${name})
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    # Qt's font and platform plugins keep caches alive until exit; leak checking stays on
    # for the plain C++ suites only.
    if(A_QT)
        set(asan "ASAN_OPTIONS=detect_leaks=0")
    else()
        set(asan "ASAN_OPTIONS=detect_leaks=1")
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${asan};UBSAN_OPTIONS=print_stacktrace=1"
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
