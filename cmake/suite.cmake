# Helpers shared by all folders of the suite.

set(SUITE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# suite_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest executable; its cases are registered one by one so that ctest -j runs them in parallel.
# Tests run in their own build folder and find their fixtures through SUITE_TEST_DATA.
function(suite_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  # Each test program works in a temporary folder of its own, removed when it ends.
  add_executable(${T_NAME} ${T_SOURCES} ${SUITE_CMAKE_DIR}/suite_test_tmp.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  # Fixtures live in tests/data/ beside the tests (data/ is still accepted).
  set(data_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
  if(NOT EXISTS ${data_dir} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    set(data_dir ${CMAKE_CURRENT_SOURCE_DIR}/data)
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    SUITE_TEST_DATA="${data_dir}"
    SUITE_BINARY_DIR="${CMAKE_BINARY_DIR}"
    SUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# suite_sub_sources(var pattern sub ...): the files of every named sub-folder that match pattern
# ("*.cpp", "tests/*.cpp"), in the order of the sub-folders, into var; new files are picked up at
# the next build.
function(suite_sub_sources var pattern)
  set(found)
  foreach(sub ${ARGN})
    file(GLOB sub_found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/${pattern})
    list(APPEND found ${sub_found})
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# suite_benchmark(NAME name SOURCES ... LIBS ...): a Google Benchmark executable, built when the
# library is present; benchmarks are run by hand, not by ctest.
function(suite_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(TARGET benchmark::benchmark)
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()

# suite_message_texts(target): the message catalogue ERRORS.TXT beside a numeric program (in the
# program's build folder), which it takes as its program folder when EXEC is not set; copied
# again whenever the catalogue changes.
function(suite_message_texts target)
  set(src ${PROJECT_SOURCE_DIR}/vemolib/data/ERRORS.TXT)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/ERRORS.TXT)
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
                     DEPENDS ${src})
  add_custom_target(${target}_messages DEPENDS ${out})
  add_dependencies(${target} ${target}_messages)
endfunction()
