// Check 140 of Morvane run from its tree against the real host on the emulator with the
// ПВЗ-90 profile: the program in this process, the protocol's header giving 455 kHz, the check's
// sheet played by the answerer (its check page started and served until the page stops, OK
// then), and what the run left in the protocol. Shared by the end-to-end test and the timed
// command.
#pragma once

#include "ProgramFixture.h"

#include "CellTableCodec.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "EmulatorOnCom.h"
#include "LeftView.h"
#include "MorvaneApp.h"
#include "MorvaneProfile.h"
#include "PageProv102.h"
#include "ProtocolData.h"
#include "TestPicture.h"
#include "emulator/DeviceProfile.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/propertysheet.h"
#include "platform/recentfilelist.h"
#include "platform/ui.h"
#include "tagVirtualPribor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

struct Check140Result {
    std::string error;                // empty when the run could be made
    std::vector<std::string> cells;   // cells 0..4 of the check's protocol type
    int64_t runMs = 0;                // Start to the page's own stop, real time
    std::vector<std::string> boxes;   // the boxes the run showed
    std::string shownPage;            // the check's page in the HTML pane after OK
};

class Check140Run {
public:
    // The pictures of the sheet during the search of D2 and after the run, when named.
    std::string m_strRunningPicture;
    std::string m_strDonePicture;

    Check140Result Run(const std::string& com)
    {
        Check140Result result;
        std::string error;
        CDeviceProfile device;
        if (!device.ReadFile(PVZ90_PROFILE, error))
            return Failed(result, "device profile: " + error);
        m_emulator.Model().SetDevice(device);
        if (!m_emulator.StartOn(com))
            return Failed(result, "no emulator on " + com);
        WriteRecentProtocol();
        m_host = m_world.StartHost();

        plat::TestAnswerer answerer;
        answerer.Dialog("CCheckSheet").Call([&](plat::CDialog& sheet) { PlaySheet(sheet, result); }).End(plat::IDOK);
        morvane::CMorvaneApp app;
        if (!app.InitInstance())
            return Failed(result, "Morvane did not start");
        if (!WaitFor([&] { return app.m_pVirtualPribor->m_nDeviceNumber.Get() > 0; }))
            return Failed(result, "the host reports no instrument");
        OpenFromTree(*app.MainFrame()->TreeView(), 140);
        for (int i = 0; i < 5; ++i) {
            std::string text;
            GetProtocolValue(app.m_protocol, 10, i, text);
            result.cells.push_back(text);
        }
        result.boxes = answerer.Texts();
        result.shownPage = app.MainFrame()->View()->toPlainText().toStdString();
        app.ExitInstance();
        return result;
    }

private:
    static Check140Result& Failed(Check140Result& result, const std::string& error)
    {
        result.error = error;
        return result;
    }

    void WriteRecentProtocol() const
    {
        const std::string path = m_world.Path("check140.pvz");
        ProtocolData table(morvane::MorvaneProfile());
        SetProtocolValue(table, 2, 9, "455");  // the header's receiving frequency, kHz
        plat::Archive ar;
        CCellTableCodec::Instance().Write(ar, 203, table);
        plat::SaveArchiveFile(ar, path);
        plat::SetRegistryKey("Talvirex\\Zemil KLD\\ZIDU");
        plat::SetProfileName("Земил ВЧ проверка и настройка приемопередатчика ПВЗ-90(м)");
        plat::CRecentFileList(4).Add(path);
    }

    // The user's way: the item selected, Enter.
    static void OpenFromTree(CLeftView& tree, unsigned checkId)
    {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (tree.GetItemData(*it) == checkId)
                tree.SelectItem(*it);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&tree, &enter);
    }

    // The check page of the sheet started and served until it stops by itself.
    void PlaySheet(plat::CDialog& dialog, Check140Result& result)
    {
        auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
        morvane::CPageProv102* page = nullptr;
        for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
            page = dynamic_cast<morvane::CPageProv102*>(sheet.GetPage(i));
        if (!page) {
            result.error = "the sheet has no sensitivity page";
            return;
        }
        sheet.SetActivePage(page);
        const int64_t start = plat::RealMilliseconds();
        page->SendCommand(1059);
        const int64_t giveUp = start + 240000;
        bool pictured = m_strRunningPicture.empty();
        while (page->IsRunning() && plat::RealMilliseconds() < giveUp) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!pictured && page->m_nPoint == 2)
                pictured = zemiltest::SavePicture(sheet, m_strRunningPicture);
        }
        result.runMs = plat::RealMilliseconds() - start;
        if (page->IsRunning())
            result.error = "the run did not end";
        if (!m_strDonePicture.empty())
            zemiltest::SavePicture(sheet, m_strDonePicture);
    }

    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
};
