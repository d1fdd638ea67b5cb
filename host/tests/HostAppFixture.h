// A fixture for the host's application and frame in the test process: a private runtime and
// registry folder for each test, cleaned with the shared records after it; the
// host's link port for its next start.
#pragma once

#include "HostTestApp.h"
#include "common/link/LinkSettings.h"
#include "platform/registry.h"
#include "platform/shared.h"
#include "platform/ui.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class HostApp : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hollcarn-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);  // short: the message socket's path has a limit
        m_folder = pattern;
        std::filesystem::create_directories(m_folder / "run");
        std::filesystem::permissions(m_folder / "run", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv("ZEMIL_RUNTIME_DIR", (m_folder / "run").c_str(), 1);
        setenv("ZEMIL_REGISTRY_DIR", m_folder.c_str(), 1);
        setenv("ZEMIL_NO_REAL_PORTS", "1", 1);  // the default link port COM1 names no device
    }
    void TearDown() override
    {
        std::string prefix = plat::SharedObjectName("").substr(1);
        for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                std::filesystem::remove(entry.path());
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_folder;
};

// The host's link port ("NAME" of the link's "PORT" key) for the next start.
inline void SetLinkPort(const std::string& name)
{
    CLinkSettings::SetPortName(name);
    ASSERT_EQ(CLinkSettings::PortName(), name);
}

// The boxes of a start without the coefficient file: the link's message when the port names no
// device, the file not found, its choice cancelled and the question to choose again refused.
inline void AnswerStartWithoutFile(plat::TestAnswerer& answerer, bool linkMessage = true)
{
    if (linkMessage)
        answerer.Answer(plat::IDOK, "Открытие COM-порта");
    answerer.Answer(plat::IDOK, "Файл не найден");
    answerer.AnswerFile("");
    answerer.Answer(plat::IDNO);
}
