// What the link's tests share: a private world with a virtual-device folder for each test, and
// the answerer that stands in for the user.
#pragma once

#include "TestWorld.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder / "d2xx");
        m_world.SetEnv("ZEMIL_D2XX", D2xxFolder());
    }
    std::string D2xxFolder() const { return (m_folder / "d2xx").string(); }

    TestWorld m_world;
    const std::filesystem::path m_folder = m_world.Folder();
    plat::TestAnswerer m_answerer;
};
