# korvina_box(<target> FOLDER <folder> [USES <folder>...] [EXPOSES <folder>...] [LIBS <lib>...])
#
# A box is one folder of trainer/ and the targets that compile its sources. A box's target sees
# its own folder and the folders it USES, nothing else: its include directory in the build tree
# holds links to their headers only, so an include that points the wrong way does not compile.
# The USES and EXPOSES lists are the arrows that may exist between the boxes; a circle among them
# stops the configuration.
#
# EXPOSES names the boxes whose headers this box's own headers include (a type of theirs in its
# interface); whoever uses this box sees those too. Everything else stays private. LIBS are the
# libraries outside trainer/ that the box's headers name (words, the geometry, ...), linked PUBLIC.
# A box's target is a Qt-free object library linked PRIVATE to the boxes it uses (PUBLIC to those
# it exposes) for their usage requirements; the targets with Qt keep their own link lines, and the
# boxes give them their include path.
#
# korvina_boxes_finish() makes the include paths once every box is known, so a box may name one
# defined later in the tree (a mode's page uses the window, which is defined after the modes).
set(KORVINA_BOX_ROOT ${PROJECT_SOURCE_DIR}/trainer)

function(korvina_box target)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;EXPOSES;LIBS" ${ARGN})
    if(NOT IS_DIRECTORY ${KORVINA_BOX_ROOT}/${ARG_FOLDER})
        message(FATAL_ERROR "korvina_box(${target}): no folder trainer/${ARG_FOLDER}")
    endif()
    # A folder may have several targets (the typesetting and the solution window); the first is
    # the one its users link, and the folder's arrows are those of all its targets.
    get_property(defined GLOBAL PROPERTY KORVINA_BOX_${ARG_FOLDER} SET)
    if(NOT defined)
        set_property(GLOBAL PROPERTY KORVINA_BOX_${ARG_FOLDER} ${target})
        set_property(GLOBAL APPEND PROPERTY KORVINA_BOX_FOLDERS ${ARG_FOLDER})
    endif()
    set_property(GLOBAL APPEND PROPERTY KORVINA_BOX_EXPOSES_${ARG_FOLDER} ${ARG_EXPOSES})
    set_property(GLOBAL APPEND PROPERTY KORVINA_BOX_ARROWS_${ARG_FOLDER} ${ARG_USES} ${ARG_EXPOSES})
    set_property(GLOBAL APPEND PROPERTY KORVINA_BOX_TARGETS ${target})
    set_target_properties(${target} PROPERTIES
        KORVINA_BOX_FOLDER ${ARG_FOLDER}
        KORVINA_BOX_USES "${ARG_USES}"
        KORVINA_BOX_EXPOSES "${ARG_EXPOSES}")
    if(ARG_LIBS)
        target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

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

# Depth first along the arrows; `path` is the way here, so meeting a folder on it is a circle.
function(korvina_box_check_no_circle folder path)
    if(folder IN_LIST path)
        list(APPEND path ${folder})
        list(JOIN path " -> " circle)
        message(FATAL_ERROR "The boxes point in a circle: ${circle}")
    endif()
    list(APPEND path ${folder})
    get_property(arrows GLOBAL PROPERTY KORVINA_BOX_ARROWS_${folder})
    foreach(next IN LISTS arrows)
        get_property(known GLOBAL PROPERTY KORVINA_BOX_${next} SET)
        if(NOT known)
            message(FATAL_ERROR "trainer/${folder} uses ${next}, which is not a box")
        endif()
        korvina_box_check_no_circle(${next} "${path}")
    endforeach()
endfunction()

function(korvina_boxes_finish)
    get_property(folders GLOBAL PROPERTY KORVINA_BOX_FOLDERS)
    foreach(folder IN LISTS folders)
        korvina_box_check_no_circle(${folder} "")
    endforeach()
    get_property(targets GLOBAL PROPERTY KORVINA_BOX_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(own ${target} KORVINA_BOX_FOLDER)
        get_target_property(uses ${target} KORVINA_BOX_USES)
        get_target_property(exposes ${target} KORVINA_BOX_EXPOSES)
        set(seen ${own})
        foreach(used IN LISTS uses exposes)
            korvina_box_headers_seen(more ${used})
            list(APPEND seen ${more})
        endforeach()
        list(REMOVE_DUPLICATES seen)

        # Links to single headers, not to folders: trainer/modes holds the registry beside the
        # modes' own boxes, which a user of the registry must not see through it.
        set(tree ${CMAKE_BINARY_DIR}/boxes/${target})
        file(REMOVE_RECURSE ${tree})
        foreach(folder IN LISTS seen)
            file(GLOB headers CONFIGURE_DEPENDS ${KORVINA_BOX_ROOT}/${folder}/*.h)
            file(MAKE_DIRECTORY ${tree}/${folder})
            foreach(header IN LISTS headers)
                get_filename_component(name ${header} NAME)
                file(CREATE_LINK ${header} ${tree}/${folder}/${name} SYMBOLIC)
            endforeach()
        endforeach()
        set_property(TARGET ${target} APPEND PROPERTY INCLUDE_DIRECTORIES
            ${tree} ${PROJECT_SOURCE_DIR}/engine)

        get_target_property(type ${target} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
            foreach(kind IN ITEMS PRIVATE PUBLIC)
                set(list ${uses})
                if(kind STREQUAL "PUBLIC")
                    set(list ${exposes})
                endif()
                foreach(used IN LISTS list)
                    get_property(box GLOBAL PROPERTY KORVINA_BOX_${used})
                    get_target_property(usedType ${box} TYPE)
                    # Only the usage requirements of the boxes without Qt: one object library
                    # never takes another's objects.
                    if(usedType STREQUAL "OBJECT_LIBRARY")
                        target_link_libraries(${target} ${kind} ${box})
                    endif()
                endforeach()
            endforeach()
        endif()
    endforeach()
endfunction()

# korvina_box_probe(<probe> LIKE <box target> SOURCE <file> [DEFINES <definition>...])
# An object library, built only when asked for, that compiles <file> exactly as a source of the
# box would be: its include path and its links. A test builds it to show what the box sees.
# Call it after korvina_boxes_finish().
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
    # In the box's place, so the libraries it links hand it no more than they hand the box.
    get_target_property(folder ${ARG_LIKE} KORVINA_BOX_FOLDER)
    set_target_properties(${probe} PROPERTIES KORVINA_BOX_FOLDER ${folder}
                                              AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
