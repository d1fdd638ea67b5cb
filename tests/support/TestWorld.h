// A private world for one test or run: one temporary folder holding the runtime, registry and
// data folders the system looks up, named in the environment while the world lives (the values
// before it come back at its end), so that the shared objects and published windows of one world
// never meet another's, in parallel processes or in the tests of one process. The test process
// takes part in the world's secret from the start, so that the programs of one world share it
// (a new one comes only with no user left). Its shared objects and its folder are removed at its
// end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    // A path in the world's folder.
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    // Sets an environment variable for the world's life.
    void SetEnv(const std::string& name, const std::string& value);
    // Whether the world has the shared object of that system name.
    bool HasSharedObject(const std::string& name) const;
    // The POSIX names (without the "/") of every shared object of the world, sorted: names are
    // keyed hashes, so that only what a name is can be asked, never read from it.
    std::vector<std::string> SharedObjects() const;

private:
    void RemoveSharedObjects();

    std::filesystem::path m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;  // oldest first
};
