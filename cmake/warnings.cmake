# SPDX-License-Identifier: MIT
# Warning flags for every target of the tree. PCK_WERROR turns them into errors (CI does).
function(pck_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
                                             -Woverloaded-virtual -Wconversion -Wsign-conversion
                                             -Wnull-dereference -Wformat=2)
    if(PCK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
