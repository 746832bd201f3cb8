# lw_generate_tables(TARGET OUTPUT_DIR TABLE...): writes the glyph and colour headers from their
# tables into OUTPUT_DIR/app/utils and adds them to TARGET (moc and the QML registrar see them).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(lw_generate_tables target outdir)
    set(_gen ${CMAKE_SOURCE_DIR}/tools/tablegen/tablegen.py)
    set(_dir ${outdir}/app/utils)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_gen} ${ARGN})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${_gen} --list ${ARGN}
        OUTPUT_VARIABLE _names OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "tablegen: ${_names}")
    endif()
    set(_headers "")
    foreach(_n IN LISTS _names)
        list(APPEND _headers ${_dir}/${_n})
    endforeach()
    add_custom_command(
        OUTPUT ${_dir}/tablegen.stamp
        BYPRODUCTS ${_headers}
        COMMAND ${Python3_EXECUTABLE} ${_gen} --out ${_dir} ${ARGN}
        DEPENDS ${_gen} ${ARGN}
        COMMENT "Writing the glyph and colour tables"
        VERBATIM)
    add_custom_target(${target}_tables DEPENDS ${_dir}/tablegen.stamp)
    add_dependencies(${target} ${target}_tables)
    set_source_files_properties(${_headers} PROPERTIES GENERATED TRUE)
    target_sources(${target} PRIVATE ${_headers})
    target_include_directories(${target} PUBLIC ${outdir} PRIVATE ${_dir})
endfunction()
