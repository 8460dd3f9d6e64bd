# The core as WebAssembly, with Debian's emscripten (preset `wasm`). Debian ships emscripten's
# system libraries built, in a cache it keeps frozen (/usr/share/emscripten/cache): nothing is
# ever built into it, so no cache of our own is needed, a fresh machine compiles only the
# project's sources and GoogleTest, and a user who is not root can build as well.

if(NOT KORVINA_CORE_ONLY)
    message(FATAL_ERROR "The WebAssembly build holds only the core: configure it with "
                        "KORVINA_CORE_ONLY=ON (cmake --preset wasm)")
endif()

set(KORVINA_SHARED STATIC)

# emscripten turns exceptions off unless asked; the core throws and catches like on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# node ends with main's status once main returns, after the C streams are flushed; the memory
# grows as a test needs it, as on the desktop, instead of a fixed 16 MB.
add_link_options("SHELL:-s EXIT_RUNTIME=1" "SHELL:-s ALLOW_MEMORY_GROWTH=1")
# Only the unit tests are linked here, and they run under node: they read their fixtures (the
# teacher's golden table) from the source tree through node's own file system.
add_link_options("SHELL:-s NODERAWFS=1")

# emscripten's JavaScript passes need Debian's acorn, which only Debian's node finds by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The tests run under node. Its experimental fetch makes emscripten's output load the .wasm file
# as a web page would, which fails on a file path.
find_program(KORVINA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVINA_NODE} --no-experimental-fetch)

# GoogleTest from Debian's source package, without threads (the tests start none).
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
