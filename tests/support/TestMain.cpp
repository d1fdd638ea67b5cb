// The main of every test program. Each test process gets a private home (settings, registry,
// data, runtime and temporary folders under one temporary folder, removed at the end), so that
// nothing a test writes reaches the user's own folders or another test process, and the one Qt
// application of the process (offscreen unless told otherwise) with the C numeric locale. The
// COMn table of a test process names only the pseudo-terminals its tests give it, however the
// program is started.
#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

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
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
}

}  // namespace

int main(int argc, char** argv)
{
    char folder[] = "/tmp/zemil-test-home-XXXXXX";
    const bool made = mkdtemp(folder) != nullptr;
    if (made)
        UsePrivateHome(folder);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("ZEMIL_NO_REAL_PORTS", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");  // Qt adopted the user's locale
        result = RUN_ALL_TESTS();
    }
    if (made) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    return result;
}
