// A check program's application in the test process, without a host: its profile in a private
// registry, its records as plain objects of the test, the boxes and dialogs answered.
#pragma once

#include "AboutDlg.h"
#include "BuildTree.h"
#include "CheckDoc.h"
#include "CheckFrame.h"
#include "CheckTable.h"
#include "PageContext.h"
#include "PageProtocolView.h"
#include "platform/ui.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "TestWorld.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

template <class Program>
class CTestCheckApp : public Program {
public:
    CTestCheckApp(halvorsk::tagSetup& setup, halvorsk::tagVirtualPribor& pribor, halvorsk::tagSELV_W& selv,
                  halvorsk::tagMSEC_W& msec)
    {
        this->UseProfileKey();
        this->m_pSetup = &setup;
        this->m_pVirtualPribor = &pribor;
        this->m_pSelVRequest = &selv;
        this->m_pMSecRequest = &msec;
        this->m_pDocument = this->CreateDocument();
    }
    // The pages play the instrument through their recording frame: the program works with one
    // unless the host's notification said its link is off.
    bool HasInstrument() const override { return !this->m_bLinkOff; }
    // The pages' folder: the program's own unless a test gives one.
    std::string HelpFolder() const override
    {
        return m_strHelpFolder.empty() ? Program::HelpFolder() : m_strHelpFolder;
    }
    std::string m_strHelpFolder;
    // What the sheet of check `checkId` hands the pages it makes, as the dispatcher gives it:
    // this application's host and a view of its protocol's header and of the types the check's
    // dispatch row lends (none for check 0). The view lives as long as the application.
    CPageContext PageContext(unsigned checkId = 0)
    {
        auto view = m_pageViews.find(checkId);
        if (view == m_pageViews.end()) {
            const CCheckTable* table = this->Profile().m_pCheckTable;
            const CDispatchRow* row = table && checkId ? table->FindDispatch(checkId) : nullptr;
            std::vector<int> lent = row ? row->readOnlyTypes : std::vector<int>{};
            view = m_pageViews.try_emplace(checkId, this->m_protocol, std::move(lent)).first;
        }
        return {*this, view->second};
    }
    // The main window as start-up makes it, without showing it.
    CCheckFrame& CreateMainFrameForTest()
    {
        this->m_pMainWnd = std::make_unique<CCheckFrame>(*this);
        EXPECT_TRUE(this->m_pMainWnd->Create());
        return *this->m_pMainWnd;
    }

private:
    std::map<unsigned, CPageProtocolView> m_pageViews;
};

template <class Program>
class CheckAppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_setup.Init();
        m_pribor.Init();
        m_selv.Init();
        m_msec.Init();
        m_pApp = std::make_unique<CTestCheckApp<Program>>(m_setup, m_pribor, m_selv, m_msec);
    }
    void TearDown() override { m_pApp.reset(); }

    CTestCheckApp<Program>& App() { return *m_pApp; }
    halvorsk::tagSetup& HostSetup() { return m_setup; }
    halvorsk::tagVirtualPribor& Pribor() { return m_pribor; }
    plat::TestAnswerer& Answerer() { return m_answerer; }
    // The texts of the message boxes shown, in order; the file dialogs left out.
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const plat::ShownBox& box : m_answerer.Shown())
            if (box.kind != plat::ShownBox::fileDialog)
                texts.push_back(box.text);
        return texts;
    }
    std::string File(const std::string& name) const { return m_world.Path(name); }

private:
    TestWorld m_world;
    halvorsk::tagSetup m_setup;
    halvorsk::tagVirtualPribor m_pribor;
    halvorsk::tagSELV_W m_selv;
    halvorsk::tagMSEC_W m_msec;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<CTestCheckApp<Program>> m_pApp;
};

// What the About box showed when the frame's About command ran it; its picture is saved
// under `pictureName` in the build folder.
struct CAboutTexts {
    QString title;
    QString name;
    QString version;
};

inline CAboutTexts ShowAboutBox(CCheckFrame& frame, plat::TestAnswerer& answerer, const char* pictureName)
{
    CAboutTexts texts;
    answerer.SetPictureFolder(zemiltest::BuildFolder());
    answerer.Dialog(CAboutDlg::IDD)
        .Call([&](plat::CDialog& about) {
            texts.title = about.windowTitle();
            texts.name = about.GetDlgItemText(CAboutDlg::IDC_NAME);
            texts.version = about.GetDlgItemText(CAboutDlg::IDC_VERSION);
        })
        .End(plat::IDOK, pictureName);
    frame.OnCommand(CCheckFrame::ID_APP_ABOUT);
    return texts;
}
