// The main of every test program: the run gets a private home (settings, data and runtime
// folders under one temporary folder, removed at the end), so that a test that falls back to
// the user's folders writes there and never into the user's own settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    char folder[] = "/tmp/zemil-test-home-XXXXXX";
    const bool made = mkdtemp(folder) != nullptr;
    if (made) {
        const std::string home = folder;
        setenv("HOME", folder, 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
        std::filesystem::create_directories(home + "/run");
        std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (made) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    return result;
}
