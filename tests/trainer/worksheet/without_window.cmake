# Fails when the worksheet's library links the solution window, or when it or the typesetting
# names one of the window's symbols (the typesetting: any widget's). NM, WORKSHEET, TYPESETTING
# (the two archives) and CLOSURE (the libraries the worksheet links, by comma) come from the test.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" closure "${CLOSURE}")
if(NOT "korvina_typesetting" IN_LIST closure)
    message(FATAL_ERROR "korvina_worksheet does not link korvina_typesetting: ${CLOSURE}")
endif()
if("korvina_solution_window" IN_LIST closure)
    message(FATAL_ERROR "korvina_worksheet links korvina_solution_window: ${CLOSURE}")
endif()

function(expect_none archive)
    execute_process(COMMAND ${NM} -C ${archive} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR symbols STREQUAL "")
        message(FATAL_ERROR "${NM} could not read ${archive}")
    endif()
    foreach(name IN LISTS ARGN)
        string(FIND "${symbols}" "${name}" at)
        if(NOT at EQUAL -1)
            string(REGEX MATCH "[^\n]*${name}[^\n]*" line "${symbols}")
            message(FATAL_ERROR "${archive} names ${name}: ${line}")
        endif()
    endforeach()
endfunction()

expect_none(${WORKSHEET} SolutionWindow SolutionCanvas)
expect_none(${TYPESETTING} SolutionWindow SolutionCanvas QWidget QApplication)
message(STATUS "worksheet and typesetting stand without the solution window")
