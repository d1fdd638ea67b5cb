// A fixture for the host's application and frame in the test process: a private world (runtime,
// registry and data folders) for each test, removed with its shared records after it.
#pragma once

#include "HostTestApp.h"
#include "TestWorld.h"
#include "common/link/LinkSettings.h"
#include "platform/ui.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class HostApp : public testing::Test {
protected:
    TestWorld m_world;
    const std::filesystem::path m_folder = m_world.Folder();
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
