# Helpers shared by the module CMake files.

# zemil_tests(<name> <libs...>): one GoogleTest executable from every tests/*.cpp of the module.
function(zemil_tests name)
  if(NOT ZEMIL_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/platform/testing/AnswererFailures.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zemil_benchmark(<name> <source> <libs...>): a Google Benchmark executable.
function(zemil_benchmark name source)
  if(NOT ZEMIL_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# zemil_fuzzer(<name> <source> <libs...>): a fuzz target, the <source> defining
# LLVMFuzzerTestOneInput. Its seed corpus is the folder fuzz/corpus/<name>/ beside the calling
# CMakeLists.txt: real files of the format, committed, that reach deep into the parser. The target
# is a ctest test named <name> that runs every seed and then ZEMIL_FUZZ_RUNS mutations drawn with
# seed ZEMIL_FUZZ_SEED. In the normal build the program is the target with a plain runner
# (cmake/FuzzRunner.cpp); with ZEMIL_BUILD_FUZZERS (clang) it is a libFuzzer program with
# AddressSanitizer, run the same way by the test and by hand for longer sessions:
#   build/fuzz/<name> build/fuzz/<name>.corpus <module>/fuzz/corpus/<name>
# New inputs that libFuzzer finds go to build/fuzz/<name>.corpus, never into the source tree.
# Sources the target needs besides <source> (an instrumented copy of the parser) are added with
# target_sources(<name> ...) after the call, under if(TARGET <name>).
set(ZEMIL_FUZZ_RUNS 2000 CACHE STRING "Mutated inputs each fuzz target's test runs")
set(ZEMIL_FUZZ_SEED 1 CACHE STRING "Seed of the fuzz targets' mutations in their tests")
function(zemil_fuzzer name source)
  if(NOT ZEMIL_BUILD_FUZZERS AND NOT ZEMIL_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(ZEMIL_BUILD_FUZZERS)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/FuzzRunner.cpp)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  if(NOT IS_DIRECTORY ${corpus})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in ${corpus}")
  endif()
  set(found ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus)
  file(MAKE_DIRECTORY ${found})
  add_test(NAME ${name}
           COMMAND ${name} -runs=${ZEMIL_FUZZ_RUNS} -seed=${ZEMIL_FUZZ_SEED} ${found} ${corpus}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zemil_sources(<var>): the module's own *.cpp (tests and benchmarks live in their own folders).
macro(zemil_sources var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
endmacro()
