# korvina_box(<target> FOLDER <folder> [USES <folder>...] [EXPOSES <folder>...] [LIBS <lib>...])
#
# A box is one folder of trainer/ and the targets that compile its sources. A box's target sees
# its own folder and the folders it USES, nothing else: its include directory in the build tree
# holds links to their headers only, so an include that points the wrong way does not compile.
# The USES lists are the arrows that may exist between the boxes.
#
# EXPOSES names the boxes whose headers this box's own headers include (a type of theirs in its
# interface); whoever uses this box sees those too. Everything else stays private. LIBS are the
# project's libraries outside trainer/ that the box's headers name (words, the geometry, ...).
set(KORVINA_BOX_ROOT ${PROJECT_SOURCE_DIR}/trainer)

function(korvina_box_headers_seen out folder)
    set(seen ${folder})
    get_property(exposed GLOBAL PROPERTY KORVINA_BOX_EXPOSES_${folder})
    foreach(next IN LISTS exposed)
        korvina_box_headers_seen(more ${next})
        list(APPEND seen ${more})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(korvina_box target)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;EXPOSES;LIBS" ${ARGN})
    if(NOT IS_DIRECTORY ${KORVINA_BOX_ROOT}/${ARG_FOLDER})
        message(FATAL_ERROR "korvina_box(${target}): no folder trainer/${ARG_FOLDER}")
    endif()
    foreach(used IN LISTS ARG_USES ARG_EXPOSES)
        get_property(known GLOBAL PROPERTY KORVINA_BOX_${used} SET)
        if(NOT known)
            # A box is defined after the boxes it uses, so the arrows can never close a circle.
            message(FATAL_ERROR "korvina_box(${target}): ${used} is not a box defined before it")
        endif()
    endforeach()
    get_property(defined GLOBAL PROPERTY KORVINA_BOX_${ARG_FOLDER} SET)
    if(defined)
        message(FATAL_ERROR "korvina_box(${target}): trainer/${ARG_FOLDER} is a box already")
    endif()
    set_property(GLOBAL PROPERTY KORVINA_BOX_${ARG_FOLDER} ${target})
    set_property(GLOBAL PROPERTY KORVINA_BOX_EXPOSES_${ARG_FOLDER} ${ARG_EXPOSES})

    set(folders ${ARG_FOLDER})
    foreach(used IN LISTS ARG_USES ARG_EXPOSES)
        korvina_box_headers_seen(seen ${used})
        list(APPEND folders ${seen})
    endforeach()
    list(REMOVE_DUPLICATES folders)

    # Links to single headers, not to folders: trainer/modes holds the registry beside the
    # modes' own boxes, which a user of the registry must not see through it.
    set(tree ${CMAKE_BINARY_DIR}/boxes/${target})
    file(REMOVE_RECURSE ${tree})
    foreach(folder IN LISTS folders)
        file(GLOB headers CONFIGURE_DEPENDS ${KORVINA_BOX_ROOT}/${folder}/*.h)
        file(MAKE_DIRECTORY ${tree}/${folder})
        foreach(header IN LISTS headers)
            get_filename_component(name ${header} NAME)
            file(CREATE_LINK ${header} ${tree}/${folder}/${name} SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} PRIVATE ${tree} ${PROJECT_SOURCE_DIR}/engine)
    set_property(TARGET ${target} PROPERTY KORVINA_BOX_FOLDERS ${folders})

    foreach(used IN LISTS ARG_USES)
        get_property(box GLOBAL PROPERTY KORVINA_BOX_${used})
        target_link_libraries(${target} PRIVATE ${box})
    endforeach()
    foreach(used IN LISTS ARG_EXPOSES)
        get_property(box GLOBAL PROPERTY KORVINA_BOX_${used})
        target_link_libraries(${target} PUBLIC ${box})
    endforeach()
    if(ARG_LIBS)
        target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# korvina_box_probe(<probe> LIKE <box target> SOURCE <file> [DEFINES <definition>...])
# An object library, built only when asked for, that compiles <file> exactly as a source of the
# box would be: its include path and its links. A test builds it to show what the box sees.
function(korvina_box_probe probe)
    cmake_parse_arguments(ARG "" "LIKE;SOURCE" "DEFINES" ${ARGN})
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCE})
    get_target_property(dirs ${ARG_LIKE} INCLUDE_DIRECTORIES)
    get_target_property(libs ${ARG_LIKE} LINK_LIBRARIES)
    target_include_directories(${probe} PRIVATE ${dirs})
    if(libs)
        target_link_libraries(${probe} PRIVATE ${libs})
    endif()
    target_compile_definitions(${probe} PRIVATE ${ARG_DEFINES})
    set_target_properties(${probe} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
