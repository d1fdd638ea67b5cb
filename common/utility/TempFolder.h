// A temporary folder of the process's own (mode 0700 under a base folder), removed with what is
// left in it when the object ends. The process holds a lock on the folder's ".owner" file for
// the folder's life, so that a process killed before removing its folder leaves one that the
// next folder made under the same base removes.
#pragma once

#include <string>

namespace tessaprim {

class CTempFolder {
public:
    explicit CTempFolder(const std::string& base);
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return m_path; }

private:
    // The folders under the base whose processes ended without removing them.
    void RemoveLeftFolders(const std::string& base) const;

    std::string m_path;
    int m_lock = -1;
    int m_owner;  // the process that made it: a forked child that ends leaves it alone
};

}  // namespace tessaprim
