# Helpers shared by every folder's CMakeLists.txt.

set(TRISTACK_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(TRISTACK_RESOURCES ${TRISTACK_ROOT}/resources)

# Our libraries are static and linked into one executable, as a phone ships them. Component
# types enter the template registry through each module's explicit Register… call, so no
# static initialiser has to survive the linker.

# Every target of the project's own sources links tristack_warnings; CI builds with
# TRISTACK_WERROR=ON so a warning there fails the build (third-party headers stay warnings).
option(TRISTACK_WERROR "Treat warnings in the project's own sources as errors" OFF)
add_library(tristack_warnings INTERFACE)
target_compile_options(tristack_warnings INTERFACE -Wall -Wextra $<$<BOOL:${TRISTACK_WERROR}>:-Werror>
  # g++ 12 reports false -Wrestrict overlaps inside std::string when optimising (fixed in 13).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# Adds the subfolders of the current folder that have a CMakeLists.txt.
function(tristack_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tristack_layer(NAME [EXCEPT parts...]): a layer split into subfolders, one library each
# (NAME/<part>/ → target NAME_<part>), gathered in the interface target NAME that the layers
# above link. Parts named after EXCEPT (backends, test support) are linked only by name.
function(tristack_layer layer)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  tristack_add_subfolders()
  add_library(${layer} INTERFACE)
  file(GLOB parts LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(part IN LISTS parts)
    get_filename_component(partname ${part} NAME)
    if(TARGET ${layer}_${partname} AND NOT partname IN_LIST ARG_EXCEPT)
      target_link_libraries(${layer} INTERFACE ${layer}_${partname})
    endif()
  endforeach()
endfunction()

# tristack_library(NAME [DIR dir] [DEPS targets...])
# A static library of every .cpp below DIR (default: the current folder), with the
# project root as include root so headers are included as "engine/core/Object.h".
function(tristack_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)  # headers only
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TRISTACK_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${TRISTACK_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE tristack_warnings)
endfunction()

# tristack_test(NAME [DIR dir] [DEPS targets...] [TIMEOUT seconds] [SHARDS n] [THREADS])
# One GoogleTest executable of every .cpp below DIR, registered with CTest as SHARDS tests
# (NAME/0 … NAME/n-1, GoogleTest's sharding: each runs every n-th test), so `ctest -j` spreads
# a long program over the cores; a short program stays one test, as each process pays the
# sanitizers' start and exit (about half a second under AddressSanitizer's leak check).
# TRISTACK_TESTS_ONE_BY_ONE=ON registers every test of every program as its own CTest test
# instead (gtest_discover_tests: names to pick with -R, at that start-up cost per test).
# THREADS marks a program whose tests start threads: it gets the label "threads" and joins the
# target thread_tests, which CI builds and runs under ThreadSanitizer.
include(GoogleTest)
option(TRISTACK_TESTS_ONE_BY_ONE "Register every test as its own CTest test" OFF)
set(TRISTACK_TEST_ENVIRONMENT
  "TRISTACK_QGAME_BASE_URL=http://127.0.0.1:9;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
function(tristack_test name)
  cmake_parse_arguments(ARG "THREADS" "DIR;TIMEOUT;SHARDS" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${TRISTACK_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main tristack_warnings)
  target_compile_definitions(${name} PRIVATE
    TRISTACK_RESOURCES_DIR="${TRISTACK_RESOURCES}"
    TRISTACK_TEST_DATA_DIR="${ARG_DIR}")
  set(labels "${name}")
  if(ARG_THREADS)
    list(APPEND labels threads)
    set_property(GLOBAL APPEND PROPERTY TRISTACK_THREAD_TESTS ${name})
  endif()
  if(TRISTACK_TESTS_ONE_BY_ONE)
    gtest_discover_tests(${name} EXTRA_ARGS --gtest_brief=1 DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    # The environment is a list, which gtest_discover_tests' PROPERTIES cannot carry: it is
    # set on the listed tests by a CTest script of its own, read after the listing.
    set(props "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(WRITE ${props} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES\n    ENVIRONMENT [==[${TRISTACK_TEST_ENVIRONMENT}]==]\n    LABELS [==[${labels}]==])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(test ${name})
    set(env "${TRISTACK_TEST_ENVIRONMENT}")
    if(ARG_SHARDS GREATER 1)
      set(test ${name}/${shard})
      list(APPEND env GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
    endif()
    add_test(NAME ${test} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}"
      LABELS "${labels}")
  endforeach()
endfunction()

# tristack_bench(NAME SOURCES... DEPS targets...)
function(tristack_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${TRISTACK_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark tristack_warnings)
  target_compile_definitions(${name} PRIVATE TRISTACK_RESOURCES_DIR="${TRISTACK_RESOURCES}")
endfunction()

# tristack_fuzz(NAME SOURCES... DEPS targets... [CORPUS dir])
function(tristack_fuzz name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${TRISTACK_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tristack_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(ARG_CORPUS)
    set_property(GLOBAL APPEND PROPERTY TRISTACK_FUZZ_TARGETS "${name}=${ARG_CORPUS}")
  endif()
endfunction()
