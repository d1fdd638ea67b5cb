// A private world for one test or run: one temporary folder holding the runtime, registry and
// data folders the system looks up, named in the environment while the world lives (the values
// before it come back at its end), so that the shared objects and published windows of one world
// never meet another's, in parallel processes or in the tests of one process. Its shared objects
// and its folder are removed at its end.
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
    // The system names of the world's shared objects that start with `prefix`, sorted.
    std::vector<std::string> SharedNames(const std::string& prefix) const;

private:
    void RemoveSharedObjects();

    std::filesystem::path m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;  // oldest first
};
