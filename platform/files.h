// Files and folders of the system: the data root under which the Windows folders the system
// names live, the mapping of those paths, and a temporary file beside a target that replaces
// the target only once complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// $ZEMIL_DATA_DIR when set, else the user's data folder ("~/.local/share/zemil").
std::string DataRoot();

// A Windows path of the system ("c:\auto_cfg\BAK_CFG\") as a path under the data root, with
// "\" turned into "/"; a relative path has only its separators turned.
std::string DataPath(const std::string& windowsPath);

// The whole of a regular file of at most maxSize bytes. A device, a FIFO or a folder is refused
// without waiting on it, and so is a bigger file (FileError invalidFile); FileError on any
// other failure.
std::string ReadRegularFile(const std::string& path, size_t maxSize);
// Far above any page of ours: a bigger file is no page.
inline constexpr size_t kMaxPageFile = 16u << 20;

// Appends the bytes to a regular file (made when missing) in one write, never reading or
// rewriting what it holds; a device, a FIFO or a folder is refused without waiting on it. A file
// the bytes would take past maxSize gets `fullNotice` once in their place, which from then on
// ends it, and takes no more: false for the bytes not written. FileError when it cannot be written.
bool AppendToRegularFile(const std::string& path, const std::string& bytes, size_t maxSize,
                         const std::string& fullNotice);

// Creates the folder and the folders above it; false when it does not exist afterwards.
bool CreateFolders(const std::string& path);

// A new file beside a target (same folder, a unique name), written whole and synced; Commit
// renames it over the target and syncs the folder. A file not committed is removed with the
// object, so a failure at any step leaves the target as it was; temporaries left by processes
// killed while saving are removed. The saved file keeps its mode, and a symbolic link is saved
// through to its target. FileError on failure.
class TempFileBeside {
public:
    explicit TempFileBeside(const std::string& target);
    ~TempFileBeside();
    TempFileBeside(const TempFileBeside&) = delete;
    TempFileBeside& operator=(const TempFileBeside&) = delete;

    const std::string& Path() const { return m_path; }
    void Write(const std::vector<uint8_t>& bytes);
    void Write(const std::string& bytes);
    void Commit();

private:
    void Write(const void* data, size_t size);

    std::string m_target;
    std::string m_path;
    int m_fd = -1;
    bool m_committed = false;
};

}  // namespace plat
