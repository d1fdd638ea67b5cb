# Precompiled headers and unity builds: the Qt and standard headers are compiled once, in two
# header-only targets, and every target of the tree that can use them reuses one of the two.
#   zemil_pch_qt    Qt's widgets and the standard library: the libraries, plug-ins and programs;
#   zemil_pch_test  the same and GoogleTest: the test programs.
# Both kinds are also built in batches of their sources (zemil_unity_batches), as each of their
# files is small and spends most of its time in the headers' templates. The files of a batch
# share one translation unit: a file's own helpers have names no other file of its target
# gives (a test file keeps them in a namespace named after the file), and what two files share
# lives once in a header.
# A precompiled header serves only compilations with the flags it was made with, so both are
# made with the tree's own flags; a target whose flags differ is left out by name below.
# ccache caches such compilations only with the sloppiness set here, on its command line, and
# with GCC only when the header's inclusion stays in the preprocessed text (-fpch-preprocess).

option(ZEMIL_PRECOMPILED_HEADERS "Precompile the Qt, standard and GoogleTest headers" ON)
option(ZEMIL_UNITY_BUILD "Build each target in batches of its sources" ON)
# Sources per batch: sixteen compile in a sixth less time than twice eight, for a library's,
# plug-in's or program's sources and for a test program's alike.
set(ZEMIL_BATCH_SIZE 16)

set(ZEMIL_PCH_QT
    <QApplication> <QCoreApplication> <QString> <QWidget> <QLineEdit> <QComboBox> <QLabel>
    <QKeyEvent> <QMouseEvent> <QPainter> <QImage> <QPixmap> <QTimer> <QVBoxLayout>
    <QHBoxLayout> <QAbstractButton> <QPushButton> <QAction>
    <algorithm> <atomic> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <thread>
    <utility> <vector>)
set(ZEMIL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# The launcher of every compilation: ccache, told that precompiled headers are in use.
function(zemil_compiler_launcher)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  # Paths below the source folder are hashed relative to the build folder, and the build folder
  # itself is left out of the hash, so a clone in another folder hits what this one cached.
  set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
  if(ZEMIL_PRECOMPILED_HEADERS)
    list(APPEND launcher
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options(-fpch-preprocess)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # A precompiled header without its time of making, as ccache compares contents.
      add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
    # The header differs from one making to the next (GCC) or one clone to another (clang): its
    # users are keyed on a checksum of what it holds, which compile-launcher.sh writes beside it.
    list(APPEND launcher CCACHE_PCH_EXTSUM=1 bash ${PROJECT_SOURCE_DIR}/cmake/compile-launcher.sh)
  endif()
  list(APPEND launcher ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()

# zemil_precompiled_headers(): after every module was added, gives each target that compiles
# C++ with Qt's widgets one of the two precompiled headers and a unity build.
function(zemil_precompiled_headers)
  if(NOT ZEMIL_PRECOMPILED_HEADERS)
    return()
  endif()
  set(pch_source ${CMAKE_BINARY_DIR}/zemil_pch.cpp)
  file(CONFIGURE OUTPUT ${pch_source} CONTENT "// The host of the tree's precompiled headers.\n")
  add_library(zemil_pch_qt STATIC ${pch_source})
  target_link_libraries(zemil_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(zemil_pch_qt PRIVATE ${ZEMIL_PCH_QT})
  if(TARGET GTest::gtest)
    add_library(zemil_pch_test STATIC ${pch_source})
    target_link_libraries(zemil_pch_test PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
    target_precompile_headers(zemil_pch_test PRIVATE ${ZEMIL_PCH_QT} ${ZEMIL_PCH_TEST})
  endif()
  zemil_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    zemil_pch_kind(${target} kind)
    if(kind STREQUAL "test")
      target_precompile_headers(${target} REUSE_FROM zemil_pch_test)
    elseif(kind STREQUAL "qt")
      target_precompile_headers(${target} REUSE_FROM zemil_pch_qt)
    else()
      continue()
    endif()
    if(ZEMIL_UNITY_BUILD)
      zemil_unity_batches(${target} ${ZEMIL_BATCH_SIZE})
    endif()
  endforeach()
endfunction()

# zemil_unity_batches(<target> <size>): the target's C++ sources compiled in batches of size, in
# their order, each batch a generated file that includes its sources by their paths relative to it.
# CMake's own unity build names them by absolute paths, so that a batch's text, and with it its
# compiler cache entry, would differ from one clone to another. A source that another target of
# the folder also compiles is left alone: the batched ones are marked as headers in the folder.
function(zemil_unity_batches target size)
  get_target_property(binary_folder ${target} BINARY_DIR)
  set(batch_folder ${binary_folder}/${target}_batches)
  zemil_sources_of_others(${target} others)
  zemil_absolute_sources(${target} sources)
  set(batched "")
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$" AND NOT source IN_LIST others)
      list(APPEND batched ${source})
    endif()
  endforeach()
  list(LENGTH batched count)
  math(EXPR last "${size} - 1")
  set(index 0)
  set(batches "")
  while(index LESS count)
    math(EXPR batch "${index} / ${size}")
    set(content "// Generated by the build: a batch of ${target}'s sources compiled as one.\n")
    foreach(offset RANGE ${last})
      math(EXPR at "${index} + ${offset}")
      if(at LESS count)
        list(GET batched ${at} source)
        file(RELATIVE_PATH relative ${batch_folder} ${source})
        string(APPEND content "#include \"${relative}\"\n")
      endif()
    endforeach()
    file(CONFIGURE OUTPUT ${batch_folder}/batch_${batch}.cpp CONTENT "${content}")
    list(APPEND batches ${batch_folder}/batch_${batch}.cpp)
    math(EXPR index "${index} + ${size}")
  endwhile()
  if(batched)
    set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batches})
  endif()
endfunction()

# The target's sources as absolute paths, those named by generator expressions left out.
function(zemil_absolute_sources target out)
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(absolute "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
      list(APPEND absolute ${source})
    endif()
  endforeach()
  set(${out} ${absolute} PARENT_SCOPE)
endfunction()

# The sources of every other target defined in the target's folder.
function(zemil_sources_of_others target out)
  get_target_property(folder ${target} SOURCE_DIR)
  get_property(neighbours DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(neighbour ${neighbours})
    get_target_property(type ${neighbour} TYPE)
    if(NOT neighbour STREQUAL target AND NOT type STREQUAL "INTERFACE_LIBRARY"
       AND NOT type STREQUAL "UTILITY")
      zemil_absolute_sources(${neighbour} sources)
      list(APPEND found ${sources})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets defined in folder and the folders below it.
function(zemil_targets_below folder out)
  get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    zemil_targets_below(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kind: "test" for a GoogleTest program, "qt" for another target compiling C++ with Qt's widgets
# and the tree's flags, "" for the rest.
function(zemil_pch_kind target kind)
  set(${kind} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
     OR target MATCHES "^zemil_pch_")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  set(seen "")
  zemil_linked_closure(${target} seen)
  if(NOT "Qt6::Widgets" IN_LIST seen)
    return()
  endif()
  if("GTest::gtest" IN_LIST seen)
    set(${kind} "test" PARENT_SCOPE)
  else()
    set(${kind} "qt" PARENT_SCOPE)
  endif()
endfunction()

# Adds to the list named by seen every library that target links, directly or through others.
function(zemil_linked_closure target seen)
  set(closure ${${seen}})
  set(properties INTERFACE_LINK_LIBRARIES)
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
    endif()
  endif()
  foreach(property ${properties})
    get_target_property(libraries ${target} ${property})
    if(NOT libraries)
      continue()
    endif()
    foreach(library ${libraries})
      # $<LINK_LIBRARY:feature,name> and $<LINK_ONLY:name> stand for the library named.
      string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]*,(.*)>$" "\\1" library "${library}")
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
      if(TARGET ${library} AND NOT library IN_LIST closure)
        list(APPEND closure ${library})
        zemil_linked_closure(${library} closure)
      endif()
    endforeach()
  endforeach()
  set(${seen} ${closure} PARENT_SCOPE)
endfunction()
