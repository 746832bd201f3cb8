# lw_generate_records(TARGET OUTPUT_DIR DEF...): writes the record headers from their field
# tables into OUTPUT_DIR/app/valueObjects and adds them to TARGET (moc and the QML registrar see them).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(lw_generate_records target outdir)
    set(_gen ${CMAKE_SOURCE_DIR}/tools/recordgen/recordgen.py)
    set(_dir ${outdir}/app/valueObjects)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_gen} ${ARGN})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${_gen} --list ${ARGN}
        OUTPUT_VARIABLE _names OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "recordgen: ${_names}")
    endif()
    set(_headers "")
    set(_dirs ${_dir})
    foreach(_n IN LISTS _names)
        list(APPEND _headers ${_dir}/${_n})
        get_filename_component(_d ${_dir}/${_n} DIRECTORY)
        list(APPEND _dirs ${_d})
    endforeach()
    list(REMOVE_DUPLICATES _dirs)
    add_custom_command(
        OUTPUT ${_dir}/recordgen.stamp
        BYPRODUCTS ${_headers}
        COMMAND ${Python3_EXECUTABLE} ${_gen} --out ${_dir} ${ARGN}
        DEPENDS ${_gen} ${ARGN}
        COMMENT "Writing the record classes"
        VERBATIM)
    # Its own target runs the generator first; the library lists the headers so moc and the
    # QML registrar see them.
    add_custom_target(${target}_records DEPENDS ${_dir}/recordgen.stamp)
    add_dependencies(${target} ${target}_records)
    set_source_files_properties(${_headers} PROPERTIES GENERATED TRUE)
    target_sources(${target} PRIVATE ${_headers})
    # The QML registrar includes headers by bare name, those of packages too.
    target_include_directories(${target} PUBLIC ${outdir} PRIVATE ${_dirs})
endfunction()
