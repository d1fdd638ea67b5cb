// Plug-ins: a shared library loaded by absolute path (never through the search path) and its
// exported C functions bound by name, as a check program loads the instrument windows.
#pragma once

#include <string>

namespace plat {

class Plugin {
public:
    Plugin() = default;
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Loads the library at `path`, which must be absolute; false (and Error()) otherwise.
    bool Load(const std::string& path);
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }
    // The exported function `name`, or nullptr.
    void* Symbol(const char* name) const;
    template <class F>
    F Function(const char* name) const { return reinterpret_cast<F>(Symbol(name)); }
    const std::string& Error() const { return m_strError; }

private:
    void* m_handle = nullptr;
    std::string m_strError;
};

// The folder of the running program, with a trailing '/': plug-ins are looked for beside it.
std::string ProgramFolder();

}  // namespace plat
