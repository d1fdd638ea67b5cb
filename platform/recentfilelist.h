// The class library's recent-file list: the most recent files first, kept in the profile
// section "Recent File List" as "File1", "File2", ... and written back at every change, so a
// program that ends abruptly keeps the list.
#pragma once

#include <string>
#include <vector>

namespace plat {

class CRecentFileList {
public:
    // Reads up to `size` entries from the application's profile.
    explicit CRecentFileList(int size);

    // The entry (0 is the most recent); empty when there is none.
    std::string operator[](int index) const;
    int GetSize() const { return m_nSize; }
    // Puts the path first (moving it when it is listed already) and writes the list.
    void Add(const std::string& path);

private:
    void WriteList() const;

    int m_nSize;
    std::vector<std::string> m_arrNames;
};

}  // namespace plat
