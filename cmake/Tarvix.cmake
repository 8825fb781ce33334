# Helpers shared by every folder of the tree.
include(GoogleTest)

# Spirit grammar units take 1-3 GB of memory each to compile: they share a
# small pool so that a parallel build never runs the machine out of memory,
# while everything else builds on all cores.
set(TARVIX_GRAMMAR_JOBS 3 CACHE STRING "Grammar units compiled at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tarvix_grammar=${TARVIX_GRAMMAR_JOBS})

# tarvix_grammar_sources(<target> <source>...): puts the named sources of a
# target into the grammar pool and builds them without full debug information.
# Ninja pools are per target, so grammar units belong in targets of their own
# (an OBJECT or STATIC library) that hold nothing else.
function(tarvix_grammar_target target)
  set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE tarvix_grammar)
  target_compile_options(${target} PRIVATE -g0)
endfunction()

# tarvix_test(<name> SOURCES ... LIBS ...): a GoogleTest executable whose
# tests ctest runs one by one.
function(tarvix_test name)
  cmake_parse_arguments(T "" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVIX_TEST_BIN_DIR})
  target_compile_definitions(${name} PRIVATE
    TARVIX_BIN_DIR="${TARVIX_BIN_DIR}"
    TARVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TARVIX_TEST_TMP="${CMAKE_BINARY_DIR}/testtmp")
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
                       DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every immediate subfolder of the current folder that has a
# CMakeLists.txt, in name order.
function(tarvix_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
