// Plug-in loading on dlopen.
#include "platform/plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace plat {

// Owns at most one library handle: Load drops the previous library before it checks the new path,
// so a failed Load leaves none loaded. Pointers got from Symbol must not be used after Unload.
Plugin::~Plugin()
{
    Unload();
}

bool Plugin::Load(const std::string& path)
{
    Unload();
    if (path.empty() || path[0] != '/') {
        m_strError = "not an absolute path: " + path;
        return false;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = dlerror();
        m_strError = error ? error : "cannot load " + path;
        return false;
    }
    m_strError.clear();
    return true;
}

void Plugin::Unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void* Plugin::Symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    // readlink writes no terminating zero, so the length is passed.
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace plat
