/*
 * Builds a small folder tree, points the three ZEMIL folder variables at it and undoes both at the
 * end. SetEnv notes each earlier value in m_saved before overwriting it, and the destructor works
 * from those notes. Shared objects lie in /dev/shm, outside the tree, so they are found by a
 * prefix made from the world's secret.
 */
#include "TestWorld.h"

#include "platform/ipc.h"
#include "platform/shared.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

TestWorld::TestWorld()
{
    // A short name: the message socket's path in it has a limit.
    std::string pattern = (fs::temp_directory_path() / "zw-XXXXXX").string();
    // mkdtemp writes the chosen name into pattern itself. A throw here comes before any variable
    // is changed, which matters because the destructor does not run for an unfinished object.
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("no test world", fs::path(pattern), std::make_error_code(std::errc::io_error));
    m_folder = pattern;
    for (const char* sub : {"run", "registry", "data"})
        fs::create_directories(m_folder / sub);
    fs::permissions(m_folder / "run", fs::perms::owner_all, fs::perm_options::replace);
    SetEnv("ZEMIL_RUNTIME_DIR", (m_folder / "run").string());
    SetEnv("ZEMIL_REGISTRY_DIR", (m_folder / "registry").string());
    SetEnv("ZEMIL_DATA_DIR", (m_folder / "data").string());
    plat::RuntimeSecret();
}

TestWorld::~TestWorld()
{
    RemoveSharedObjects();  // their names follow the world's runtime folder
    // Newest first, so that a variable set twice ends at its oldest value: an unset A set to 1 and
    // then 2 goes back to 1, then to unset.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
    std::error_code error;
    fs::remove_all(m_folder, error);
}

void TestWorld::SetEnv(const std::string& name, const std::string& value)
{
    const char* before = std::getenv(name.c_str());
    m_saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

bool TestWorld::HasSharedObject(const std::string& name) const
{
    struct stat info {};
    return stat(("/dev/shm" + plat::SharedObjectName(name)).c_str(), &info) == 0;
}

std::vector<std::string> TestWorld::SharedObjects() const
{
    // Drops the leading slash of the POSIX name, which directory entries do not have.
    const std::string prefix = plat::SharedObjectPrefix(plat::RuntimeSecret()).substr(1);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/dev/shm", error)) {
        std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) == 0)
            names.push_back(file);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void TestWorld::RemoveSharedObjects()
{
    std::error_code error;
    for (const std::string& name : SharedObjects())
        fs::remove("/dev/shm/" + name, error);
}
