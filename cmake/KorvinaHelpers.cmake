# Shared helpers for tests and benchmarks, so every area registers its own without
# touching a common list.

# korvina_add_gtest(<name> SOURCES ... [LIBS ...] [OFFSCREEN] [LABELS ...] [COST n])
# Builds one GoogleTest executable and registers its tests with CTest. OFFSCREEN tests get a
# main() that creates a QApplication on Qt's offscreen platform. COST makes a parallel ctest start
# a long test first, even in a fresh build tree that has no timings yet.
function(korvina_add_gtest name)
    cmake_parse_arguments(ARG "OFFSCREEN" "COST" "SOURCES;LIBS;LABELS" ${ARGN})
    set(env "")
    if(ARG_OFFSCREEN)
        # Widgets tests get a QApplication on the offscreen platform from the shared main.
        add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_gtest_main.cpp)
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock Qt6::Widgets ${ARG_LIBS})
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${ARG_LIBS})
    endif()
    set(props "")
    if(env)
        list(APPEND props ENVIRONMENT "${env}")
    endif()
    if(ARG_LABELS)
        list(APPEND props LABELS "${ARG_LABELS}")
    endif()
    if(ARG_COST)
        list(APPEND props COST ${ARG_COST})
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        PROPERTIES ${props}
        DISCOVERY_TIMEOUT 60)
endfunction()

# korvina_add_benchmark(<name> [QT_MAIN] SOURCES ... [LIBS ...] [ENV ...])
# Builds one Google Benchmark executable; `make bench` builds and runs them all.
if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
    add_custom_target(run-benchmarks)
endif()
# QT_MAIN: the benchmark runs inside a Qt application and takes the shared main of
# bench/support/qtbenchmain.cpp.
function(korvina_add_benchmark name)
    cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
    if(ARG_QT_MAIN)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support/qtbenchmain.cpp)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    add_dependencies(benchmarks ${name})
    add_custom_target(run-${name}
        COMMAND ${CMAKE_COMMAND} -E env ${ARG_ENV} $<TARGET_FILE:${name}>
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        DEPENDS ${name} USES_TERMINAL)
    add_dependencies(run-benchmarks run-${name})
endfunction()

include(GoogleTest)
