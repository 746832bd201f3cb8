# Shared build helpers: warnings, source globbing and test registration.

function(lw_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    if(LW_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Adds every folder that holds a header below DIR as a private include path: the QML type
# registrar includes headers by their bare file names.
function(lw_header_dirs target dir)
    file(GLOB_RECURSE _headers CONFIGURE_DEPENDS ${dir}/*.h)
    set(_dirs "")
    foreach(_h IN LISTS _headers)
        get_filename_component(_d ${_h} DIRECTORY)
        list(APPEND _dirs ${_d})
    endforeach()
    list(REMOVE_DUPLICATES _dirs)
    target_include_directories(${target} PRIVATE ${_dirs})
endfunction()

# lw_glob(VAR DIR PATTERNS...) lists matching files below DIR, sorted.
function(lw_glob var dir)
    set(_all "")
    foreach(_p IN LISTS ARGN)
        file(GLOB_RECURSE _m CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/${_p})
        list(APPEND _all ${_m})
    endforeach()
    list(SORT _all)
    set(${var} ${_all} PARENT_SCOPE)
endfunction()

# QML files of a look module: the type name is the file's base name, wherever the file sits.
function(lw_qml_aliases)
    foreach(_f IN LISTS ARGN)
        get_filename_component(_n ${_f} NAME)
        set_source_files_properties(${_f} PROPERTIES QT_RESOURCE_ALIAS ${_n})
    endforeach()
endfunction()

# lw_add_test(NAME SOURCES... [LIBS ...]) adds one QtTest executable to CTest.
function(lw_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE lw_test_support ${T_LIBS})
    lw_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QML_IMPORT_PATH=${LW_QML_DIR};TZ=America/New_York;LANG=C.UTF-8;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()
