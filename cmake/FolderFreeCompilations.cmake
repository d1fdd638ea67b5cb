# Fails when a compilation of the build holds the name of the build or the source folder: a
# definition of the compile commands, or a source the build generated (batches of the test
# programs, moc output, drawn pictures, tables). Such a compilation differs from one clone to
# another, so that the compiler cache cannot serve a clone in another folder what this one made.
# Usage: cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P FolderFreeCompilations.cmake
cmake_policy(SET CMP0009 NEW)  # no symbolic link followed into the source tree
foreach(variable BUILD SOURCE)
  if(NOT ${variable})
    message(FATAL_ERROR "usage: cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
endforeach()
set(faults "")

# Adds `what` to the faults when text names the build or the source folder.
function(check_folder_names text what)
  foreach(folder ${BUILD} ${SOURCE})
    string(FIND "${text}" "${folder}" at)
    if(at GREATER_EQUAL 0)
      set(faults ${faults} "${what}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The definitions of every compile command, and the sources it compiles that the build made.
file(STRINGS ${BUILD}/compile_commands.json commands REGEX "^ *\"command\": ")
foreach(command IN LISTS commands)
  string(REGEX MATCHALL "-D[^ ]+" definitions "${command}")
  foreach(definition IN LISTS definitions)
    check_folder_names("${definition}" "definition ${definition}")
  endforeach()
endforeach()
file(STRINGS ${BUILD}/compile_commands.json sources REGEX "^ *\"file\": \"${BUILD}/")
list(TRANSFORM sources REPLACE "^ *\"file\": \"([^\"]*)\".*" "\\1")

# Those sources and what the moc wrote for them to include; its own definitions file is read by
# the moc alone.
file(GLOB_RECURSE moc_output ${BUILD}/*.cpp ${BUILD}/*.h ${BUILD}/*.moc)
list(FILTER moc_output INCLUDE REGEX "_autogen/")
list(FILTER moc_output EXCLUDE REGEX "/moc_predefs\\.h$")
foreach(file IN LISTS sources moc_output)
  if(NOT EXISTS ${file})
    continue()  # a target this build did not make
  endif()
  file(READ ${file} text)
  check_folder_names("${text}" "file ${file}")
endforeach()

list(REMOVE_DUPLICATES faults)
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "compilations that name the build's folders:\n  ${listed}")
endif()
message(STATUS "no compilation names ${BUILD} or ${SOURCE}")
