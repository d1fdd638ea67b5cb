// What the link's tests share: a private registry and virtual-device folder for each test, and
// the answerer that stands in for the user.
#pragma once

#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int serial = 0;
        m_folder = std::filesystem::temp_directory_path()
                   / ("link-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(m_folder / "d2xx");
        ::setenv("ZEMIL_REGISTRY_DIR", m_folder.c_str(), 1);
        ::setenv("ZEMIL_D2XX", (m_folder / "d2xx").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("ZEMIL_REGISTRY_DIR");
        ::unsetenv("ZEMIL_D2XX");
        std::filesystem::remove_all(m_folder);
    }
    std::string D2xxFolder() const { return (m_folder / "d2xx").string(); }

    std::filesystem::path m_folder;
    plat::TestAnswerer m_answerer;
};
