# Copies the new renders of the screenshot test (RENDERS/scale<N>/<scene>.png) over the approved
# pictures (APPROVED/scale<N>/<scene>.png); an approved render and its difference picture leave
# the build tree.
file(GLOB renders RELATIVE ${RENDERS} ${RENDERS}/scale*/*.png)
list(FILTER renders EXCLUDE REGEX "\\.difference\\.png$")
if(NOT renders)
    message(STATUS "Nothing to approve: the last screenshot test run found no changed scene.")
    return()
endif()
foreach(render IN LISTS renders)
    get_filename_component(folder ${APPROVED}/${render} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${RENDERS}/${render} ${APPROVED}/${render})
    file(REMOVE ${RENDERS}/${render})
    string(REGEX REPLACE "\\.png$" ".difference.png" difference ${render})
    file(REMOVE ${RENDERS}/${difference})
    message(STATUS "Approved ${render}")
endforeach()
