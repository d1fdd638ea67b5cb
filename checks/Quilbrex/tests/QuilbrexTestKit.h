// Quilbrex's application in the test process, without a host: its profile in a private
// registry, its records as plain objects of the test, the boxes and dialogs answered.
#pragma once

#include "CheckDoc.h"
#include "CheckFrame.h"
#include "QuilbrexApp.h"
#include "platform/ui.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "TestWorld.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CTestQuilbrexApp : public quilbrex::CQuilbrexApp {
public:
    CTestQuilbrexApp(halvorsk::tagSetup& setup, halvorsk::tagVirtualPribor& pribor, halvorsk::tagSELV_W& selv,
                     halvorsk::tagMSEC_W& msec)
    {
        UseProfileKey();
        m_pSetup = &setup;
        m_pVirtualPribor = &pribor;
        m_pSelVRequest = &selv;
        m_pMSecRequest = &msec;
        m_pDocument = CreateDocument();
    }
    // The pages' folder: the program's own unless a test gives one.
    std::string HelpFolder() const override
    {
        return m_strHelpFolder.empty() ? quilbrex::CQuilbrexApp::HelpFolder() : m_strHelpFolder;
    }
    std::string m_strHelpFolder;
    // The main window as start-up makes it, without showing it.
    CCheckFrame& CreateMainFrameForTest()
    {
        m_pMainWnd = std::make_unique<CCheckFrame>(*this);
        EXPECT_TRUE(m_pMainWnd->Create());
        return *m_pMainWnd;
    }
};

class QuilbrexAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_setup.Init();
        m_pribor.Init();
        m_selv.Init();
        m_msec.Init();
        m_pApp = std::make_unique<CTestQuilbrexApp>(m_setup, m_pribor, m_selv, m_msec);
    }
    void TearDown() override { m_pApp.reset(); }

    CTestQuilbrexApp& App() { return *m_pApp; }
    halvorsk::tagVirtualPribor& Pribor() { return m_pribor; }
    plat::TestAnswerer& Answerer() { return m_answerer; }
    std::string File(const std::string& name) const { return m_world.Path(name); }

private:
    TestWorld m_world;
    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    halvorsk::tagSELV_W m_selv;
    halvorsk::tagMSEC_W m_msec;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<CTestQuilbrexApp> m_pApp;
};
