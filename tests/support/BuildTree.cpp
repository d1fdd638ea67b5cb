/*
 * Derives its paths from the running program's own link in /proc, read once at first use, so the
 * current directory plays no part.
 */
#include "BuildTree.h"

#include <filesystem>

namespace zemiltest {

const std::string& BuildFolder()
{
    // The first parent drops the program's name, the second its folder: /b/tests/x gives /b.
    static const std::string folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
    return folder;
}

std::string InBuildTree(const std::string& relative) { return BuildFolder() + "/" + relative; }

std::string BinFolder() { return InBuildTree("bin/"); }

}  // namespace zemiltest
