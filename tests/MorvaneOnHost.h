// Morvane in this process against the real host on the emulator with the ПВЗ-90 profile: the
// program started on a fresh protocol (as the test fills it in), a check opened from its tree the user's way (the item
// selected, Enter) with its sheet played by a step of the test, and the protocol's cells read
// afterwards. The operator's actions at the device (a probe moved, the supply set, the
// transmitter started) are the profile's sections the test selects.
#pragma once

#include "ProgramFixture.h"

#include "CellTableCodec.h"
#include "CheckFrame.h"
#include "CheckView.h"
#include "EmulatorOnCom.h"
#include "FirstLinePage.h"
#include "LeftView.h"
#include "MorvaneApp.h"
#include "MorvaneProfile.h"
#include "ProtocolData.h"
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

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A profile's response (frequency, gain) at f: linear in log f between its points, the last
// gain beyond them.
inline double ProfileResponseAt(const std::vector<std::pair<double, double>>& response, double f)
{
    for (size_t i = 1; i < response.size(); ++i) {
        const auto [f1, g1] = response[i - 1];
        const auto [f2, g2] = response[i];
        if (f <= f2)
            return g1 + (g2 - g1) * std::log(f / f1) / std::log(f2 / f1);
    }
    return response.back().second;
}

class MorvaneOnHost {
public:
    ~MorvaneOnHost()
    {
        if (m_app)
            m_app->ExitInstance();
    }

    // The emulator with the profile on `com`, the host, and Morvane on the protocol `fill`
    // gives once the host reports the instrument; the error, or "".
    std::string Start(const std::string& com, const std::function<void(ProtocolData&)>& fill = {})
    {
        std::string error;
        CDeviceProfile device;
        if (!device.ReadFile(PVZ90_PROFILE, error))
            return "device profile: " + error;
        m_emulator.Model().SetDevice(device);
        if (!m_emulator.StartOn(com))
            return "no emulator on " + com;
        WriteRecentProtocol(fill);
        m_host = m_world.StartHost();
        m_app = std::make_unique<morvane::CMorvaneApp>();
        if (!m_app->InitInstance())
            return "Morvane did not start";
        if (!WaitFor([&] { return m_app->m_pVirtualPribor->m_nDeviceNumber.Get() > 0; }))
            return "the host reports no instrument";
        return "";
    }

    // The check's sheet played by `play`, then OK.
    void RunCheck(unsigned checkId, std::function<void(plat::CPropertySheet&)> play)
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& sheet) { play(dynamic_cast<plat::CPropertySheet&>(sheet)); })
            .End(plat::IDOK);
        OpenFromTree(*m_app->MainFrame()->TreeView(), checkId);
    }

    // A check the tree does not list, run as the dispatcher receives its id.
    void RunUnlistedCheck(unsigned checkId, std::function<void(plat::CPropertySheet&)> play)
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& sheet) { play(dynamic_cast<plat::CPropertySheet&>(sheet)); })
            .End(plat::IDOK);
        m_app->MainFrame()->View()->SendMessage(CLeftView::UM_OPENCHECK, checkId, 0);
    }

    // The next message box must show `expected` and is answered with OK.
    void AnswerBox(const std::string& expected) { m_answerer.Answer(plat::IDOK, expected); }
    // The next `count` message boxes are answered with OK, whatever they show.
    void AnswerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            m_answerer.Answer(plat::IDOK);
    }
    // What the user does while a message box shows, before answering it: `act` gets its text.
    void WhileBoxShows(std::function<void(const std::string&)> act)
    {
        m_answerer.SetShownObserver([act = std::move(act)](const plat::ShownBox& box) {
            if (box.kind == plat::ShownBox::messageBox)
                act(box.text);
        });
    }

    // The instrument's state as the host shows it to the program.
    const halvorsk::tagVirtualPribor& Pribor() const { return *m_app->m_pVirtualPribor; }

    // The operator's action at the device.
    bool Select(const std::string& section) { return m_emulator.Model().SelectSection(section); }
    // What the emulated instrument's source puts out now (V; 0 when off).
    double SourceLevel(CWiring::Source source) { return m_emulator.Model().SourceLevel(source); }

    std::string Cell(int type, int index) const
    {
        std::string text;
        GetProtocolValue(m_app->m_protocol, type, index, text);
        return text;
    }
    // The cells of the protocol type, from the first to the last the table has.
    std::vector<std::string> Cells(int type) const
    {
        std::vector<std::string> cells;
        std::string text;
        while (GetProtocolValue(m_app->m_protocol, type, int(cells.size()), text))
            cells.push_back(text);
        return cells;
    }
    // The text of the protocol page the view shows.
    std::string ShownPage() const { return m_app->MainFrame()->View()->toPlainText().toStdString(); }
    // The boxes and dialogs shown since the start, as the answerer names them.
    std::vector<std::string> Boxes() const { return m_answerer.Texts(); }

    // The page of the sheet of that class, brought forward; null when the sheet has none.
    template <class Page>
    static Page* ShowPage(plat::CPropertySheet& sheet)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) {
                sheet.SetActivePage(page);
                return page;
            }
        return nullptr;
    }
    // The events of the program flow until the condition holds (false after `timeoutMs`).
    static bool RunUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
    {
        return WaitWithEvents(condition, timeoutMs);
    }

    // The page started with `button` and served until it stops by itself; false when it still
    // runs after four minutes.
    static bool PlayToEnd(CFirstLinePage& page, int button = 1059)
    {
        page.SendCommand(plat::UINT(button));
        return RunUntil([&] { return !page.IsRunning(); }, 240000);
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

private:
    void WriteRecentProtocol(const std::function<void(ProtocolData&)>& fill) const
    {
        const std::string path = m_world.Path("morvane.pvz");
        ProtocolData table(morvane::MorvaneProfile());
        if (fill)
            fill(table);
        plat::Archive ar;
        CCellTableCodec::Instance().Write(ar, 203, table);
        plat::SaveArchiveFile(ar, path);
        plat::SetRegistryKey("Talvirex\\Zemil KLD\\ZIDU");
        plat::SetProfileName("Земил ВЧ проверка и настройка приемопередатчика ПВЗ-90(м)");
        plat::CRecentFileList(4).Add(path);
    }

    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<morvane::CMorvaneApp> m_app;
};
