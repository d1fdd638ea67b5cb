/*
 * Moves the process into a throwaway home before Qt starts and deletes that home after Qt has
 * gone. The constructor exports the folder variables first, because QApplication may look them up
 * while it is built, and the destructor undoes this in reverse. When mkdtemp fails, the folder
 * variables keep their values and nothing is removed.
 */
#include "TestProcess.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace {

// Points every folder the system looks up at one below `home`.
void UsePrivateHome(const std::string& home)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
    setenv("ZEMIL_RUNTIME_DIR", (home + "/run").c_str(), 1);
    setenv("ZEMIL_REGISTRY_DIR", (home + "/registry").c_str(), 1);
    setenv("ZEMIL_DATA_DIR", (home + "/data").c_str(), 1);
    setenv("TMPDIR", (home + "/tmp").c_str(), 1);  // fixed temporary names stay per process
    for (const char* folder : {"/run", "/registry", "/data", "/tmp"})
        std::filesystem::create_directories(home + folder);
    // create_directories leaves the mode to the umask, while a runtime folder is expected to admit
    // its owner alone.
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
}

}  // namespace

TestProcess::TestProcess(int& argc, char** argv)
{
    char folder[] = "/tmp/zemil-test-home-XXXXXX";
    if (mkdtemp(folder)) {
        m_home = folder;
        UsePrivateHome(m_home);
    }
    // The 0 keeps a platform already named in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZEMIL_NO_REAL_PORTS", "1", 1);
    m_application = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt adopted the user's locale
}

TestProcess::~TestProcess()
{
    m_application.reset();
    if (!m_home.empty()) {
        std::error_code error;
        std::filesystem::remove_all(m_home, error);
    }
}
