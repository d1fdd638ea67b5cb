// Build tool: zips the parts of a workbook, as files under a folder, into one workbook file.
//   template_zipper <workbook> <folder> <part>...
// Each part is named by its path under the folder, in the order given.
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/zipparts.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: template_zipper <workbook> <folder> <part>...\n");
        return 2;
    }
    plat::ZipParts parts;
    try {
        for (int i = 3; i < argc; ++i)
            parts.Add(argv[i], plat::ReadRegularFile(std::string(argv[2]) + "/" + argv[i], plat::ZipParts::kMaxPartSize));
    } catch (const plat::FileError&) {
        std::fprintf(stderr, "template_zipper: a part of %s cannot be read\n", argv[2]);
        return 1;
    }
    std::string error;
    const std::string bytes = parts.Write(error);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << bytes;
    if (bytes.empty() || !out.flush()) {
        std::fprintf(stderr, "template_zipper: %s not written %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
