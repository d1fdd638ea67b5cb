// Launching in the host: a calibration through a stand-in plug-in with the coefficient backup
// and the restore it asks for, the instrument windows closed first, the viewers' guard, the
// device programs started from the tree one at a time and only from the host's folder, and the
// picture of the host with its tree.
#include "HostAppFixture.h"
#include "BuildTree.h"

#include "frame/HollcarnApp.h"
#include "views/HollcarnView.h"
#include "views/LeftView.h"
#include "frame/MainFrame.h"
#include "Multimetr.h"
#include "services/PluginLauncher.h"
#include "ZemilMessages.h"
#include "include/HostInterface.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ipc.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "TestPicture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include <cstring>
#include <filesystem>
#include <regex>

namespace plugin_launcher_test {

const std::string kSpecialKey = "software\\Talvirex\\Zemil KLD\\Special\\";
constexpr char kSecondProgram[] = "У Вас запущена уже одна специальная программа!!!";

void SetString(plat::HKEY root, const std::string& path, const char* name, const std::string& value)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(plat::RegCreateKeyEx(root, path.c_str(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE,
                                   plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              plat::ERROR_SUCCESS);
    std::string bytes = plat::ToCp1251(value);
    plat::RegSetValueEx(key, name, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(bytes.c_str()),
                        plat::DWORD(bytes.size() + 1));
    plat::RegCloseKey(key);
}

void SetSpecialEntry(int n, const std::string& title, const std::string& prog)
{
    const std::string path = kSpecialKey + std::to_string(n);
    SetString(plat::HKEY_LOCAL_MACHINE, path, "title", title);
    SetString(plat::HKEY_LOCAL_MACHINE, path, "prog", prog);
    plat::HKEY key = nullptr;
    plat::RegOpenKeyEx(plat::HKEY_LOCAL_MACHINE, path.c_str(), 0, plat::KEY_ALL_ACCESS, &key);
    plat::DWORD id = plat::DWORD(n);
    plat::RegSetValueEx(key, "ID", 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&id), sizeof id);
    plat::RegCloseKey(key);
}

// The bytes of every coefficient record a calibration may undo.
std::string RecordBytes(const CCoefficientRecords& r)
{
    std::string bytes;
    auto add = [&](const auto& record) { bytes.append(reinterpret_cast<const char*>(&record), sizeof record); };
    add(r.m_HMult), add(r.m_LMult), add(r.m_SelV), add(r.m_SelVWide), add(r.m_HGen), add(r.m_LGen);
    add(r.m_OperTok), add(r.m_ZGen), add(r.m_LMultDC), add(r.m_LGenFreq), add(r.m_HGenFreq), add(r.m_SelVFreq);
    return bytes;
}

// What the stand-in plug-ins saw and are to do.
struct PluginRun {
    int askRestore = 0;
    int runs = 0;
    std::string module;
};
PluginRun g_run;

// A calibration plug-in as the host sees one: built with no argument, run with the host. It
// changes two records and, like a run left without saving, may ask for them to be undone.
class CStandInCalibration {
public:
    int Go(const CPluginHost& host)
    {
        ++g_run.runs;
        g_run.module = plat::CurrentResourceModule();
        host.App().m_LGen.m_Calibr.m_dPoint[2] = 1.2345;
        host.App().m_SelVFreq.m_dFreq[0] = 4321.0;
        host.Frame().m_bRestoreCoefficients = g_run.askRestore;
        return 0;
    }
};

class Launcher : public HostApp {
protected:
    void SetUp() override
    {
        CLinkSettings::SetPortName("COM97");
    }
    // The host without an instrument: the link's message, the missing coefficient file and its
    // choice cancelled.
    void Start()
    {
        AnswerStartWithoutFile(m_answerer);
        ASSERT_EQ(m_app.InitInstance(), plat::TRUE);
        m_frame = m_app.MainFrame();
        ASSERT_NE(m_frame, nullptr);
        m_launcher = m_frame->m_pLauncher.get();
        g_run = PluginRun();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->close();
        m_app.ExitInstance();
    }
    void OpenHfMultimeter()
    {
        m_frame->SendMessage(plat::WM_COMMAND, 32783, 0);
        ASSERT_TRUE(HfMultimeterOpen());
    }
    bool HfMultimeterOpen() const { return m_frame->m_windows.IsInstrumentWindowOpen(2); }
    bool WaitForDeviceProgram(bool running)
    {
        for (int64_t end = plat::RealMilliseconds() + 15000; plat::RealMilliseconds() < end;) {
            QCoreApplication::processEvents();
            if (bool(m_frame->m_programs.IsDeviceProgramRunning(1)) == running)
                return true;
            plat::RealSleep(100);
        }
        return false;
    }
    std::vector<std::filesystem::path> Backups() const
    {
        std::vector<std::filesystem::path> files;
        std::filesystem::path folder = plat::DataPath("c:\\auto_cfg\\BAK_CFG\\");
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                files.push_back(entry.path());
        return files;
    }

    plat::TestAnswerer m_answerer;
    CHollcarnApp m_app;
    CMainFrame* m_frame = nullptr;
    CPluginLauncher* m_launcher = nullptr;
};

TEST_F(Launcher, CalibrationIsBackedUpAndUndoneOnRequest)
{
    Start();
    m_launcher->Table(UM_RUN_CALIBR)[32811] = PluginOf<CStandInCalibration>("Drusqual.dll");
    for (int askRestore : {1, 0}) {
        SCOPED_TRACE(askRestore);
        for (const auto& file : Backups())
            std::filesystem::remove(file);
        OpenHfMultimeter();
        EXPECT_FALSE(m_frame->m_windows.m_pMultimetr->isMinimized()) << "closed minimised, it comes back normal";
        m_frame->m_windows.m_pMultimetr->showMinimized();
        g_run.askRestore = askRestore;
        const std::string before = RecordBytes(m_app);
        m_frame->LeftView()->SendTreeCommand(32811);

        EXPECT_EQ(g_run.module, "drusqual");
        EXPECT_EQ(plat::CurrentResourceModule(), "");
        EXPECT_FALSE(HfMultimeterOpen());  // closed before the plug-in ran
        std::vector<std::filesystem::path> backups = Backups();
        ASSERT_EQ(backups.size(), 2u);  // the coefficient file and its text copy
        std::regex name(R"(-?\d+_\d\d_[A-Za-z]+_\d{4}__\d\d-\d\d-\d\d_BAK\.cfg)");
        EXPECT_TRUE(std::regex_match(backups[0].filename().string(), name)
                    || std::regex_match(backups[1].filename().string(), name));
        EXPECT_EQ(RecordBytes(m_app) == before, askRestore == 1);
    }
    EXPECT_EQ(m_app.m_LGen.m_Calibr.m_dPoint[2], 1.2345);
}

TEST_F(Launcher, PluginsNotLandedAndViewersWithAWindowOpenDoNothing)
{
    Start();
    OpenHfMultimeter();
    // A measurement request of an entry without a plug-in: nothing runs and nothing is closed.
    EXPECT_EQ(plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_MEASURE, 32798, 0), 0);
    EXPECT_TRUE(HfMultimeterOpen());

    m_launcher->Table(0)[32908] = {"Lumbrecht.dll", [](const CPluginHost&) {
                                        ++g_run.runs;
                                        g_run.module = plat::CurrentResourceModule();
                                    }};
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, 32908, 0);
    EXPECT_EQ(g_run.runs, 0);
    // Debug mode lets the viewer run with windows open.
    m_app.m_nDebugOption = 1;
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, 32908, 0);
    EXPECT_EQ(g_run.runs, 1);
    EXPECT_EQ(g_run.module, "lumbrecht");
    EXPECT_TRUE(HfMultimeterOpen());
    // In debug mode a plug-in leaves the HF multimeter open.
    m_launcher->Table(UM_RUN_TEST)[32803] = PluginOf<CStandInCalibration>("Trennavel.dll");
    m_frame->LeftView()->SendTreeCommand(32803);
    EXPECT_EQ(g_run.runs, 2);
    EXPECT_TRUE(HfMultimeterOpen());
    m_app.m_nDebugOption = 0;
}

TEST_F(Launcher, DeviceProgramsStartFromTheHostFolderOneAtATime)
{
    const std::filesystem::path bin = zemiltest::InBuildTree("bin");
    SetSpecialEntry(1, "Проверка", "testcheck");
    SetSpecialEntry(2, "Снаружи", "../bin/testcheck");
    SetSpecialEntry(3, "Путь", (bin / "testcheck").string());
    SetSpecialEntry(4, "Оболочка", "testcheck; touch x");
    Start();
    m_launcher->m_strHostFolder = bin.string();
    CLeftView* tree = m_frame->LeftView();
    EXPECT_EQ(tree->FindItem(32823)->text(0).toStdString(), "Проверка");

    // Outside the folder, an absolute path, a text for a shell: nothing starts.
    for (unsigned modeId : {32824u, 32825u, 32826u})
        tree->SendTreeCommand(modeId);
    tree->SendTreeCommand(32823);
    ASSERT_TRUE(WaitForDeviceProgram(true));
    // Only the one program answers.
    int programs = 0;
    for (int i = 0; i < 10; ++i, plat::RealSleep(50))
        QCoreApplication::processEvents();
    plat::EnumWindows(
        [](plat::HWND hwnd, plat::LPARAM count) -> plat::BOOL {
            plat::LRESULT answer = 0;
            if (plat::SendMessageTimeout(hwnd, g_uFindChildMessage, CMD_PING, 0, plat::SMTO_BLOCK, 500, &answer)
                    == plat::SendResult::ok
                && answer == CMD_PING)
                ++*reinterpret_cast<int*>(count);
            return plat::TRUE;
        },
        reinterpret_cast<plat::LPARAM>(&programs));
    EXPECT_EQ(programs, 1);

    m_answerer.Answer(plat::IDOK, kSecondProgram);
    EXPECT_EQ(plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_PROGRAM, 32823, 0), 1);
    std::vector<std::string> texts = m_answerer.Texts();
    EXPECT_EQ(texts.back(), kSecondProgram);

    m_frame->m_programs.BroadcastCloseToDevicePrograms();
    EXPECT_TRUE(WaitForDeviceProgram(false));
}

TEST_F(Launcher, HelpViewFollowsTheTreeAndShowsTheDriverPage)
{
    Start();
    m_frame->LeftView()->setCurrentItem(m_frame->LeftView()->FindItem(32807));
    EXPECT_TRUE(m_frame->HelpView()->LocationPath().endsWith("/doc/kalibrovka_HMULT.html"))
        << m_frame->HelpView()->LocationPath().toStdString();
    plat::SendMessage(m_frame->GetSafeHwnd(), plat::WM_COMMAND, 32923, 0);
    EXPECT_TRUE(m_frame->HelpView()->LocationPath().endsWith("/doc/driver.html"))
        << m_frame->HelpView()->LocationPath().toStdString();
}

TEST_F(Launcher, ModelChangesOfTheFrameReachTheTree)
{
    Start();
    CLeftView* tree = m_frame->LeftView();
    auto calibrations = [tree] {
        std::vector<unsigned> ids;
        QTreeWidgetItem* group = tree->FindItem(32801);
        for (int i = 0; i < group->childCount(); ++i)
            ids.push_back(CLeftView::ModeId(group->child(i)));
        return ids;
    };
    const std::vector<unsigned> before = calibrations();
    m_app.m_pSetup->m_bNewHF25 = 1;
    m_frame->AdaptToDcSourceModel(5.0);
    EXPECT_EQ(calibrations(), (std::vector<unsigned>{32807, 32808, 32809, 32810, 32813, 32816, 32814}));
    m_app.m_pSetup->m_bNewHF25 = 0;
    m_frame->AdaptToDcSourceModel(75.0);
    EXPECT_EQ(calibrations(), before);
}

// Each graph viewer opens from its item of the "Вид" menu: the item sends the viewer's
// command, and the plug-in's measurement dialog comes up alone under its viewing caption.
TEST_F(Launcher, TheGraphViewersOpenFromTheViewMenu)
{
    struct Viewer {
        unsigned command;
        unsigned dialog;
        const char* caption;
    };
    const Viewer viewers[] = {
        {32900, 1005, "Просмотр АЧХ"},
        {32909, 1005, "Просмотр затухания в канале"},
        {32908, 1005, "Просмотр амплитудной характеристики"},
        {32901, 1105, "Просмотр панорамы сигналов"},
        {32915, 1005, "Просмотр характеристики"},
    };
    Start();
    QMenu* view = nullptr;
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.command);
        QAction* item = m_frame->MenuAction(v.command);
        ASSERT_NE(item, nullptr);
        view = qobject_cast<QMenu*>(item->parent());
        std::string caption;
        m_answerer.AnswerFile("");
        m_answerer.Dialog(v.dialog)
            .Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); })
            .End(plat::IDCANCEL);
        item->trigger();
        EXPECT_EQ(caption, v.caption);
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title().toStdString(), "&Вид");

    // The menu open under the menu bar, as a user sees it.
    m_frame->resize(900, 560);
    m_frame->show();
    QCoreApplication::processEvents();
    QPixmap picture = m_frame->grab();
    QPainter painter(&picture);
    const QRect title = m_frame->menuBar()->actionGeometry(view->menuAction());
    view->ensurePolished();
    view->adjustSize();
    painter.drawPixmap(m_frame->menuBar()->mapTo(m_frame, title.bottomLeft()), view->grab());
    painter.end();
    ASSERT_TRUE(zemiltest::SavePicture(picture, "hollcarn_view_menu.png"));
}

TEST_F(Launcher, PictureOfTheHostWithItsTree)
{
    SetSpecialEntry(1, "Проверка ВЧ канала", "testcheck");
    Start();
    m_frame->resize(1100, 820);
    m_frame->show();
    m_frame->LeftView()->FindItem(32801)->setExpanded(true);
    m_frame->LeftView()->setCurrentItem(m_frame->LeftView()->FindItem(32796));
    m_frame->HelpView()->Navigate(QString::fromStdString(zemiltest::BinFolder() + "doc/abstract_afc.html"));
    OpenHfMultimeter();
    QWidget* window = m_frame->m_windows.InstrumentWindow(2);
    QCoreApplication::processEvents();
    // The instrument window over the help view, where it opens on the screen.
    QPixmap picture = m_frame->grab();
    QPainter painter(&picture);
    QRect place(picture.width() - window->width() - 10, 110, window->width(), window->height());
    painter.drawPixmap(place.topLeft(), window->grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(place.adjusted(-1, -1, 0, 0));
    painter.end();
    ASSERT_TRUE(zemiltest::SavePicture(picture, "hollcarn_mode_tree.png"));
    // Tree and help view share the client width.
    EXPECT_NEAR(m_frame->LeftView()->width(), m_frame->HelpView()->width(), 10);
}

}  // namespace plugin_launcher_test
