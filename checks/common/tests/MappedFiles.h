// Whether the test process maps a file, as /proc/self/maps lists it: a plug-in that left the
// process is no longer there.
#pragma once

#include <fstream>
#include <string>

inline bool IsMapped(const std::string& fileName)
{
    const std::string suffix = "/" + fileName;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    return false;
}
