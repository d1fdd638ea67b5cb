// A check program in this process against the real host on the emulator: the emulated instrument
// on a COMn name playing the program's device (a profile of emulator/devices), the program's
// recent protocol (the test's cells and the program's own), the host started against the
// instrument, and the program started once the host reports the instrument; then a check opened
// as the tree opens it, its sheet played by a step of the test and ended with OK, and the
// protocol's cells read afterwards. What the user does at the device (a probe moved, the supply
// set, a transmitter started) is a section of the device's profile the test selects; the boxes
// the pages show are answered by the test's script. A test may run the procedures of the
// process and of the host faster than real time (RunFaster, before the host starts).
//
// `Program` names the program: `using App = <its application class>;` and
// `static CProgramOnHostSetup Setup();` with its data.
#pragma once

#include "FasterClock.h"
#include "ProgramFixture.h"
#include "RecentProtocol.h"

#include "CheckFrame.h"
#include "CheckView.h"
#include "EmulatorOnCom.h"
#include "LeftView.h"
#include "ProtocolData.h"
#include "common/link/KernelCommand.h"
#include "emulator/DeviceCircuit.h"
#include "emulator/DeviceModel.h"
#include "emulator/DeviceProfile.h"
#include "emulator/ModelVariant.h"
#include "host/include/HostInterface.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"
#include "tagVirtualPribor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the fixture knows of a program besides its application class.
struct CProgramOnHostSetup {
    std::string device;        // the device of emulator/devices the emulator plays, by its name
    std::string protocolFile;  // the recent protocol's file in the world
    // The cells every test of the program starts with in that protocol, set after the test's.
    std::function<void(ProtocolData&)> programCells;
    int nWaitMs = 20000;       // how long RunUntil waits by default
    int nStartButton = 0;      // the button that starts the program's check pages
};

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

template <class Program>
class CProgramOnHost {
public:
    using App = typename Program::App;
    // Whether the emulator plays the program's device or the instrument alone.
    enum class Device { program, none };
    static constexpr unsigned UM_OPENCHECK = CLeftView::UM_OPENCHECK;

    CProgramOnHost() : m_setup(Program::Setup()) {}
    ~CProgramOnHost() { Exit(); }
    CProgramOnHost(const CProgramOnHost&) = delete;
    CProgramOnHost& operator=(const CProgramOnHost&) = delete;

    // The emulator on `com`, the recent protocol with the cells `fill` sets, the host, and the
    // program; the error, or "".
    std::string Start(const std::string& com, const std::function<void(ProtocolData&)>& fill = {})
    {
        std::string error = StartEmulator(com);
        if (!error.empty())
            return error;
        WriteRecentProtocol(fill);
        StartHost();
        return StartProgram();
    }

    // The steps of Start one by one, for a test that acts between them.
    std::string StartEmulator(const std::string& com, Device device = Device::program,
                              const CModelVariant& variant = CModelVariant())
    {
        if (device == Device::program) {
            std::string error;
            if (!m_device.ReadFile(CDeviceProfile::InstalledPath(m_setup.device), error))
                return "device profile: " + error;
            m_emulator.Model().SetDevice(m_device);
        }
        return m_emulator.StartOn(com, variant) ? "" : "no emulator on " + com;
    }
    // The program's fresh table with the test's cells and then the program's own, saved in the
    // world as the program's most recent protocol (`file`, else the program's file name).
    void WriteRecentProtocol(const std::function<void(ProtocolData&)>& fill = {}, const std::string& file = "")
    {
        const std::string path = WriteProtocolFile(m_world, file.empty() ? m_setup.protocolFile : file,
                                                   m_app.Profile(), [&](ProtocolData& table) {
                                                       if (fill)
                                                           fill(table);
                                                       if (m_setup.programCells)
                                                           m_setup.programCells(table);
                                                   });
        MakeRecentProtocol(path, m_app.Profile());
    }
    // The procedures of this process, and of the host started afterwards, `factor` times as
    // fast as real time until the fixture ends (FasterClock.h). The emulator's meters measure on
    // that clock, but a page's wait for a reading must still outlast the host's exchanges for it,
    // which keep real time: the sweeps on 33 ms meters run at fifty times, the pages on 100 ms
    // meters at twenty; the level ramps the host steps on its own timer at five.
    void RunFaster(int factor) { m_faster.emplace(factor); }
    static constexpr int kInstrumentReportMs = 30000;
    // The program starts once the host would be found.
    void StartHost() { m_host = m_world.StartHost(); }
    std::string StartProgram()
    {
        if (!m_app.InitInstance())
            return "the program did not start";
        // The host opens the link and reads the passport first: long on a loaded machine.
        if (!WaitFor([&] { return m_app.m_pVirtualPribor->m_nDeviceNumber.Get() > 0; }, kInstrumentReportMs))
            return "the host reports no instrument";
        return "";
    }
    // The program's exit, once.
    void Exit()
    {
        if (!m_bExited)
            m_app.ExitInstance();
        m_bExited = true;
    }

    // The check's sheet played by `play`, then OK: opened the user's way, the tree's item
    // selected and Enter.
    void RunFromTree(unsigned checkId, std::function<void(plat::CPropertySheet&)> play)
    {
        PlaySheet(std::move(play));
        OpenFromTree(*m_app.MainFrame()->TreeView(), checkId);
    }
    // The same with the check opened as the tree opens it (UM_OPENCHECK to the HTML pane), for a
    // check the tree lists or not.
    // The sheet ends with `end`: OK, or Cancel for a sheet closed in the middle of a run.
    void RunCheck(unsigned checkId, std::function<void(plat::CPropertySheet&)> play, int end = plat::IDOK)
    {
        PlaySheet(std::move(play), end);
        plat::SendMessage(m_app.MainFrame()->View()->GetSafeHwnd(), UM_OPENCHECK, checkId, 0);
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
    // The host killed while the program runs: the program says its host has ended, asks whether
    // to save its unsaved results when it has any (`question`, answered with `answer`; none
    // when empty) and closes. False when its main window is still open after the program's wait.
    bool LoseHost(const std::string& question = "", int answer = plat::IDYES)
    {
        m_answerer.Answer(plat::IDOK, "Основная программа завершена. \nРабота специальной программы не возможна !!!");
        if (!question.empty())
            m_answerer.Answer(answer, question);
        m_host.Kill();
        return RunUntil([&] { return m_app.MainFrame()->GetSafeHwnd() == 0; });
    }
    // The table of the program's protocol file (`file` in the world, else the program's).
    ProtocolData SavedProtocol(const std::string& file = "") const
    {
        ProtocolData table(m_app.Profile());
        const CProtocolCodec& codec = m_app.Profile().m_pCodec ? *m_app.Profile().m_pCodec : CCellTableCodec::Instance();
        plat::Archive ar = plat::LoadArchiveFile(m_world.Path(file.empty() ? m_setup.protocolFile : file));
        int found = 0;
        codec.Read(ar, m_app.Profile().m_nVersion, table, found);
        return table;
    }
    // The boxes and dialogs shown since the start, as the answerer names them.
    std::vector<std::string> Boxes() const { return m_answerer.Texts(); }

    // The instrument's state as the host shows it to the program.
    const halvorsk::tagVirtualPribor& Pribor() const { return *m_app.m_pVirtualPribor; }
    // The operator's action at the device.
    bool Select(const std::string& section) { return m_emulator.Model().SelectSection(section); }
    // The level and frequency the section's point puts on the meter input (0, 0: none).
    std::pair<double, double> ProfilePoint(const std::string& section, const std::string& meter) const
    {
        if (const CDeviceProfile::Layer* layer = m_device.Section(section))
            for (const device::Line& line : layer->lines)
                if (const auto* point = std::get_if<device::Point>(&line.kind); point && line.target == meter)
                    return {point->level, point->frequency};
        return {0.0, 0.0};
    }
    // The events of the program flow until none of the multimeter's parts scans (false after
    // the program's wait): the multimeter is off.
    template <class Multimeter>
    static bool RunUntilOff(const Multimeter& meter)
    {
        return RunUntil([&] {
            for (const auto& scanning : meter.m_bScan)
                if (scanning.Get())
                    return false;
            return true;
        });
    }
    // The emulated instrument, for what its log tells of a run.
    CEmulator& Emulator() { return m_emulator; }
    // What the emulated instrument's source puts out now (V; 0 when off).
    double SourceLevel(CWiring::Source source) { return m_emulator.Model().SourceLevel(source); }
    // What the LF multimeter sees of the device with the sections selected so far and the LF
    // generator at the level and frequency.
    double LfReading(const std::vector<std::string>& sections, double level, double frequency) const
    {
        return MeterReading(sections, CWiring::lfU, CWiring::lfGen, level, frequency);
    }
    // What the meter sees of the device with the sections selected so far and the source at the
    // level and frequency.
    double MeterReading(const std::vector<std::string>& sections, CWiring::Meter meter, CWiring::Source source,
                        double level, double frequency) const
    {
        DeviceSockets sockets;
        sockets.level[source] = level;
        sockets.frequency[source] = frequency;
        CDeviceModel device(m_device);
        for (const std::string& section : sections)
            device.Select(section, 0, sockets);
        const auto input = device.MeterInput(meter, sockets);
        return input ? CDeviceCircuit::Reading(*input) : 0.0;
    }

    std::string Cell(int type, int index) const
    {
        std::string text;
        GetProtocolValue(m_app.m_protocol, type, index, text);
        return text;
    }
    // The cells of the protocol type, from the first to the last the table has.
    std::vector<std::string> Cells(int type) const
    {
        std::vector<std::string> cells;
        std::string text;
        while (GetProtocolValue(m_app.m_protocol, type, int(cells.size()), text))
            cells.push_back(text);
        return cells;
    }
    // The text of the protocol page the HTML pane shows.
    std::string ShownPage() const { return m_app.MainFrame()->View()->toPlainText().toStdString(); }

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
    // The events of the program flow until the emulated instrument has carried out `count` more
    // commands of the `codes` (false after the program's wait): e.g. the host's scan has read the
    // binary inputs twice since, or the meters have read that many measurements.
    bool RunUntilCarriedOut(std::initializer_list<CKernelCommand::Command> codes, size_t count)
    {
        auto carriedOut = [&] {
            size_t sum = 0;
            for (CKernelCommand::Command code : codes)
                sum += m_emulator.CountCommands(code);
            return sum;
        };
        const size_t until = carriedOut() + count;
        return RunUntil([&] { return carriedOut() >= until; });
    }
    // The events of the program flow until every channel the host's kernel scans has been
    // measured, and its reading taken, since the call: the kernel's ten channels and one more
    // measurement read (the one under way may have begun before).
    bool RunUntilRemeasured()
    {
        return RunUntilCarriedOut({CKernelCommand::cmdReadCountSum, CKernelCommand::cmdReadPeriodValue}, 11);
    }
    // The events of the program flow until the condition holds (false after `timeoutMs`).
    static bool RunUntil(const std::function<bool()>& condition, int timeoutMs = Program::Setup().nWaitMs)
    {
        return WaitWithEvents(condition, timeoutMs);
    }
    // The page started with `button` and served until it stops by itself; false when it still
    // runs after four minutes.
    template <class Page>
    static bool PlayToEnd(Page& page, int button = Program::Setup().nStartButton)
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

protected:
    // The script of the next check's sheet: `play`, then OK.
    void PlaySheet(std::function<void(plat::CPropertySheet&)> play, int end = plat::IDOK)
    {
        m_answerer.Dialog("CCheckSheet")
            .Call([play = std::move(play)](plat::CDialog& sheet) { play(dynamic_cast<plat::CPropertySheet&>(sheet)); })
            .End(end);
    }

    std::optional<FasterRun> m_faster;  // first made, last gone: the program's exit runs on it too
    const CProgramOnHostSetup m_setup;
    CDeviceProfile m_device;
    ProgramFixture m_world;
    EmulatorOnCom m_emulator;
    plat::Process m_host;
    plat::TestAnswerer m_answerer;
    App m_app;
    bool m_bExited = false;
};
