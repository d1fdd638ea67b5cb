# Helpers shared by the module CMake files.

# No test reaches the machine's serial ports: the COMn table lists only what a test names.
set(ZEMIL_TEST_PORTS "ZEMIL_NO_REAL_PORTS=set:1")

# zemil_tests(<name> <libs...>): one GoogleTest executable from every tests/*.cpp of the module.
function(zemil_tests name)
  zemil_tests_from(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests ${ARGN})
endfunction()

# zemil_tests_from(<name> <folder> <libs...> [TEST_PROPERTIES <property> <value>...]): one
# GoogleTest executable from every *.cpp of folder; TEST_PROPERTIES are given to each of its tests.
function(zemil_tests_from name folder)
  if(NOT ZEMIL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "TEST_PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/platform/testing/AnswererFailures.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock zemil_test_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Labelled with the program's name, so that a run can pick the programs it built.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name}
                                  ENVIRONMENT_MODIFICATION "${ZEMIL_TEST_PORTS}" ${ARG_TEST_PROPERTIES})
endfunction()

# The test environment of tests/support/: zemil_test_support (the private home and Qt application
# of a test or benchmark process, the private world of one test, the build folder found from the
# program's own place, the picture helper, the threads' processor clocks; pictures go to the
# build folder), zemil_test_main and zemil_benchmark_main (the mains of every test and benchmark
# program) and zemil_test_instrument (the emulator on a COMn name).
macro(zemil_test_environment)
  if((ZEMIL_BUILD_TESTS OR ZEMIL_BUILD_BENCHMARKS) AND NOT TARGET zemil_test_support)
    set(support ${PROJECT_SOURCE_DIR}/tests/support)
    add_library(zemil_test_support STATIC ${support}/TestProcess.cpp ${support}/TestWorld.cpp ${support}/ThreadClocks.cpp
                                          ${support}/PtyEcho.cpp ${support}/BuildTree.cpp ${support}/BareDot.cpp)
    target_link_libraries(zemil_test_support PUBLIC plat Qt6::Widgets)
    target_include_directories(zemil_test_support PUBLIC ${support})
    add_library(zemil_test_instrument STATIC ${support}/EmulatorOnCom.cpp)
    target_link_libraries(zemil_test_instrument PUBLIC zemil_test_support zemilemu wyrmbald)
    if(ZEMIL_BUILD_TESTS)
      add_library(zemil_test_main STATIC ${support}/TestMain.cpp)
      target_link_libraries(zemil_test_main PUBLIC zemil_test_support GTest::gtest)
    endif()
    if(ZEMIL_BUILD_BENCHMARKS)
      add_library(zemil_benchmark_main STATIC ${support}/BenchmarkMain.cpp)
      target_link_libraries(zemil_benchmark_main PUBLIC zemil_test_support benchmark::benchmark)
    endif()
  endif()
endmacro()

# zemil_build_tree_paths(<target> <NAME> <path>...): defines each NAME in target as the string of
# its path (absolute, generator expressions allowed) relative to the build folder; the program
# reads it with zemiltest::InBuildTree(NAME) (tests/support/BuildTree.h). No compilation holds
# the build folder's name, so that a clone in another folder hits what the compiler cache holds.
function(zemil_build_tree_paths target)
  set(definitions "")
  while(ARGN)
    list(POP_FRONT ARGN name path)
    list(APPEND definitions "${name}=\"$<PATH:RELATIVE_PATH,${path},${CMAKE_BINARY_DIR}>\"")
  endwhile()
  target_compile_definitions(${target} PRIVATE ${definitions})
endfunction()

# zemil_benchmark(<name> <source> <libs...>): a Google Benchmark executable.
function(zemil_benchmark name source)
  if(NOT ZEMIL_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark zemil_benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# zemil_fuzzer(<name> <source> <libs...>): a fuzz target, the <source> defining
# LLVMFuzzerTestOneInput. Its seed corpus is the folder fuzz/corpus/<name>/ beside the calling
# CMakeLists.txt: real files of the format, committed, that reach deep into the parser. The target
# is a ctest test named <name> that runs every seed and then ZEMIL_FUZZ_RUNS mutations drawn with
# seed ZEMIL_FUZZ_SEED. In the normal build the program is the target with a plain runner
# (cmake/FuzzRunner.cpp); with ZEMIL_BUILD_FUZZERS (clang) it is a libFuzzer program, the whole
# tree built for its coverage and with AddressSanitizer and UndefinedBehaviorSanitizer, run the
# same way by the test and by hand for longer sessions:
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
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # The runner is compiled once for every fuzz target, without Qt.
    if(NOT TARGET zemil_fuzz_runner)
      add_library(zemil_fuzz_runner STATIC ${PROJECT_SOURCE_DIR}/cmake/FuzzRunner.cpp)
    endif()
    target_link_libraries(${name} PRIVATE zemil_fuzz_runner)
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
  set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                       ENVIRONMENT_MODIFICATION "${ZEMIL_TEST_PORTS}")
endfunction()

# zemil_sources(<var>): the module's own *.cpp (tests and benchmarks live in their own folders).
macro(zemil_sources var)
  file(GLOB ${var} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
endmacro()

# zemil_source_root(): a folder standing for the source tree in include paths, with every
# top-level folder but the host's, whose include/ alone is there. Code outside the host thus
# reaches the host only through its plug-in interface: "host/MainFrame.h" is not found.
function(zemil_source_root)
  set(root ${CMAKE_BINARY_DIR}/sourceroot)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/host)
  file(GLOB entries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT name STREQUAL "host" AND NOT name MATCHES "^\\."
       AND NOT entry STREQUAL CMAKE_BINARY_DIR AND NOT EXISTS ${entry}/CMakeCache.txt)
      file(CREATE_LINK ${entry} ${root}/${name} SYMBOLIC)
    endif()
  endforeach()
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/host/include ${root}/host/include SYMBOLIC)
  set(ZEMIL_SOURCE_ROOT ${root} PARENT_SCOPE)
endfunction()

# zemil_plugin(<name> [FOLDER dir] [LIBS ...] [TEST_LIBS ...] [RESOURCES ...]): a plug-in, a
# shared library in bin/ from the *.cpp of FOLDER (default the module's folder), which is also
# its public header folder; LIBS are linked publicly. Its tests are FOLDER/tests/*.cpp with
# TEST_LIBS; RESOURCES are files copied beside the programs and the tests.
function(zemil_plugin name)
  zemil_parse_deliverable(${ARGN})
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  zemil_tests_from(${name}_tests ${folder}/tests ${name} ${ARG_TEST_LIBS})
  zemil_copy_resources(${folder} ${ARG_RESOURCES})
endfunction()

# zemil_program(<name> [FOLDER dir] [LIBS ...] [TEST_LIBS ...] [RESOURCES ...]): a program in
# bin/ with the arguments of zemil_plugin. Its classes (all but main.cpp) form the static
# library <name>_core that the program and its tests link whole.
function(zemil_program name)
  zemil_parse_deliverable(${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_core STATIC ${sources})
  target_include_directories(${name}_core PUBLIC ${folder})
  target_link_libraries(${name}_core PUBLIC ${ARG_LIBS})
  # A class may register itself from a static object: keep every object of the library.
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_core>)
  zemil_tests_from(${name}_tests ${folder}/tests $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_core> ${ARG_TEST_LIBS})
  zemil_copy_resources(${folder} ${ARG_RESOURCES})
endfunction()

macro(zemil_parse_deliverable)
  cmake_parse_arguments(ARG "" "FOLDER" "LIBS;TEST_LIBS;RESOURCES" ${ARGN})
  if(ARG_FOLDER)
    get_filename_component(folder ${ARG_FOLDER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
endmacro()

function(zemil_copy_resources folder)
  foreach(resource ${ARGN})
    get_filename_component(resource ${resource} ABSOLUTE BASE_DIR ${folder})
    get_filename_component(resource_name ${resource} NAME)
    configure_file(${resource} ${CMAKE_BINARY_DIR}/bin/${resource_name} COPYONLY)
    configure_file(${resource} ${CMAKE_BINARY_DIR}/tests/${resource_name} COPYONLY)
  endforeach()
endfunction()
