// Where a test or benchmark program finds what the build made beside it. Every such program is
// built into a folder one below the build folder (tests/, benchmarks/, fuzz/), so the build
// folder is found from the program's own file at run time: no compilation holds the folder's
// name, and a clone built elsewhere compiles the very same text (the compiler cache shares it).
// The build files name the other programs and data by their paths relative to the build folder
// (zemil_build_tree_paths in cmake/Zemil.cmake).
#pragma once

#include <string>

namespace zemiltest {

// The build folder the running program was built in, without a trailing "/".
const std::string& BuildFolder();

// The path `relative` (relative to the build folder) as an absolute path.
std::string InBuildTree(const std::string& relative);

// The programs' folder (host, check programs, plug-ins, help pages), with a trailing "/".
std::string BinFolder();

}  // namespace zemiltest
