// A host application of the coefficient-file tests: its own instrument records and a private
// registry and data folder, the file operations as the host's.
#pragma once

#include "coefficients/CoefficientFiles.h"
#include "include/HollcarnAppBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

class CoefficientTestApp : public CHollcarnAppBase {
public:
    CoefficientTestApp()
    {
        m_setup.Init();
        m_pribor.Init();
        m_pribor.m_nCfgDeviceNumber = -1;
        m_pSetup = &m_setup;
        m_pVirtualPribor = &m_pribor;
        m_files.m_isLinkOn = [this] { return m_bLinkOn; };
    }
    int LoadCoefficientFile(std::string& name, int ask, int) override
    {
        ++m_nLoads;
        return m_files.Load(name, ask);
    }
    int SaveCoefficientFile(std::string& name, int ask, int version, int quiet, int backup) override
    {
        return m_files.Save(name, ask, version, quiet, backup);
    }

    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    CCoefficientFiles m_files{*this};
    bool m_bLinkOn = true;
    int m_nLoads = 0;
};

// A private world for each test, its folder the working folder.
class CoefficientFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // A relative name ("отсутствует") must not find a file of the working folder.
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousFolder);
    }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    TestWorld m_world;
    const std::filesystem::path m_folder = m_world.Folder();
    std::filesystem::path m_previousFolder;
};
