# Shared build rules: every folder of engine/ and src/ is one static library,
# and its unit tests (Name.test.cpp beside the code) are one test executable.

set(JOLVO_ROOT ${CMAKE_SOURCE_DIR})

# The standard library and JSON headers that nearly every source reads
# are compiled once per build and shared (GCC's precompiled headers); the test
# programs share a second one that adds GoogleTest and GoogleMock. Parsing
# them took about half of a clean build's compile time. The format library is
# left out: its targets define FMT_SHARED and a shared header must see the same
# definitions in every source. The fuzz build (clang,
# per-source coverage flags) and the optimised builds parse them as usual.
# Debug builds only: through a precompiled header GCC 12 reports the optimiser's
# false warnings inside the standard headers (stringop-overflow) as the
# project's own, and an optimised build with warnings as errors fails on them.
option(JOLVO_PCH "Share precompiled standard, JSON and test headers" ON)
if(JOLVO_FUZZ OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(JOLVO_PCH OFF)
endif()
set(JOLVO_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)

function(jolvo_compile_options target)
  if(JOLVO_PCH AND NOT target MATCHES "^jolvo_pch")
    if(target MATCHES "_tests$")
      target_precompile_headers(${target} REUSE_FROM jolvo_pch_tests)
    else()
      target_precompile_headers(${target} REUSE_FROM jolvo_pch)
    endif()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 reports a false -Wrestrict on string concatenation in optimised
  # builds (a known fault of that compiler, gone in GCC 13): off for it only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(JOLVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # clang 14 with UndefinedBehaviorSanitizer cannot compile some coroutine code
  # of the kit, the gym and the rewards ("Cannot represent a difference across
  # sections"); no fuzz target tests them, so in the fuzz build they keep
  # AddressSanitizer only.
  if(JOLVO_FUZZ AND target MATCHES "^jolvo_(kit_.*|gym|rewards)$")
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# The fuzz build puts the sanitizers into every library too, so they see faults
# in the code under test, not only in the fuzz entry points. Coverage goes on
# the sources each fuzz target tests (fuzz/CMakeLists.txt).
if(JOLVO_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug information is compressed, in objects and in linked programs: a debug
# or sanitizer build takes about a third less disk, and debuggers read it as is.
if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

if(JOLVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Label of a folder: engine/core -> engine-core, src/core/saves -> core-saves.
function(jolvo_label_of dir out)
  file(RELATIVE_PATH rel ${JOLVO_ROOT} ${dir})
  string(REGEX REPLACE "^src/" "" rel "${rel}")
  string(REPLACE "/" "-" rel "${rel}")
  set(${out} ${rel} PARENT_SCOPE)
endfunction()

# jolvo_library(<target> [DEPS <targets...>] [TEST_DEPS <targets...>])
# Builds every *.cpp of the current folder except *.test.cpp into a static
# library; the *.test.cpp files become <target>_tests, registered with ctest
# under the folder's label.
function(jolvo_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.test.cpp)
  list(REMOVE_ITEM sources ${tests} "")
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${JOLVO_ROOT} ${JOLVO_ROOT}/src)
  if(ARG_DEPS)
    target_link_libraries(${target} ${scope} ${ARG_DEPS})
  endif()
  if(sources)
    jolvo_compile_options(${target})
  endif()
  if(JOLVO_TESTS AND tests)
    jolvo_label_of(${CMAKE_CURRENT_SOURCE_DIR} label)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} jolvo_testing GTest::gtest GTest::gmock GTest::gtest_main)
    jolvo_compile_options(${target}_tests)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY ${JOLVO_ROOT}
      PROPERTIES LABELS ${label} ENVIRONMENT "JOLVO_CONTENT_DIR=${JOLVO_ROOT}/content"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The shared precompiled headers (see JOLVO_PCH), built with the same options
# as every library and test program that uses them.
if(JOLVO_PCH)
  set(_pch_source ${CMAKE_BINARY_DIR}/jolvo_pch.cpp)
  if(NOT EXISTS ${_pch_source})
    file(WRITE ${_pch_source} "// Compiles the shared precompiled headers.\n")
  endif()
  add_library(jolvo_pch OBJECT ${_pch_source})
  target_link_libraries(jolvo_pch PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(jolvo_pch PRIVATE ${JOLVO_PCH_HEADERS})
  jolvo_compile_options(jolvo_pch)
  if(JOLVO_TESTS)
    add_library(jolvo_pch_tests OBJECT ${_pch_source})
    target_link_libraries(jolvo_pch_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(jolvo_pch_tests PRIVATE ${JOLVO_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    jolvo_compile_options(jolvo_pch_tests)
  endif()
endif()
