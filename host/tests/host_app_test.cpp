// The host application and frame in one process: a record that cannot be made ends the start
// after its message, the answers to "Hollcarn_FIND2", remote mode and the debug option.
#include "AnotherUser.h"
#include "HostAppFixture.h"
#include "frame/HollcarnApp.h"
#include "frame/MainFrame.h"
#include "include/HostInterface.h"
#include "platform/ipc.h"
#include "platform/shared.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "commands/CalibratorPort.h"
#include "platform/windowtable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A window of the test that plays a device program and counts the host's notifications.
class CountingWindow : public plat::Window {
public:
    explicit CountingWindow(bool answerPing) : m_bAnswerPing(answerPing) { Create("TestDevice", "device"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != g_uFindChildMessage)
            return plat::Window::WindowProc(message, wParam, lParam);
        if (wParam == CMD_PING)
            return m_bAnswerPing ? CMD_PING : 0;
        m_nSetupChanged += wParam == CMD_SETUP_CHANGED;
        return 0;
    }
    bool m_bAnswerPing;
    int m_nSetupChanged = 0;
};

// A real box shown without a caption of its own carries the program's title.
TEST_F(HostApp, BoxesWithoutACaptionCarryTheProgramsTitle)
{
    CHollcarnApp app;
    {
        plat::TestAnswerer answerer;
        SetLinkPort("COM97");
        AnswerStartWithoutFile(answerer);
        ASSERT_EQ(app.InitInstance(), plat::TRUE);
    }
    QString caption;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            caption = box->windowTitle();
            box->close();
        }
    });
    plat::AfxMessageBox("Проверка", plat::MB_OK);
    EXPECT_EQ(caption, QString("Гормедин  "));
    app.MainFrame()->close();
    app.ExitInstance();
}

// A real file dialog without a folder of the caller's starts where the last one of its kind
// chose a file, in the dialog's Russian texts.
TEST_F(HostApp, FileDialogsStartInTheFolderChosenLastForTheirKind)
{
    plat::SetRegistryKey("Talvirex\\Zemil KLD");
    const std::filesystem::path folder = m_folder / "коэффициенты";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "1001.cfg") << "cfg";
    plat::FileDialogRequest request;
    request.defaultExt = "cfg";
    request.filter = "Файлы коэффициентов(*.cfg)|*.cfg|Все файлы (*.*)|*.*||";
    std::vector<QString> starts;
    QString openText;
    auto answer = [&](bool choose) {
        QTimer::singleShot(0, [&, choose] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            starts.push_back(dialog->directory().absolutePath());
            if (!choose)
                return dialog->reject();
            dialog->setViewMode(QFileDialog::Detail);
            dialog->selectFile(QString::fromStdString((folder / "1001.cfg").string()));
            QCoreApplication::processEvents();
            zemiltest::SavePicture(*dialog, "file_dialog.png");
            QPushButton* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
            openText = open->text();
            open->click();
        });
    };
    answer(true);
    EXPECT_EQ(plat::FileDialog(request), std::optional<std::string>((folder / "1001.cfg").string()));
    answer(false);
    EXPECT_EQ(plat::FileDialog(request), std::nullopt);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0], QString::fromStdString(folder.string()));
    EXPECT_EQ(starts[1], QString::fromStdString(folder.string()));
    EXPECT_EQ(openText, QString("&Открыть"));
}

TEST_F(HostApp, RecordThatCannotBeMadeEndsTheStartAfterItsMessage)
{
    // Another host runs as instance 0, and the name this copy needs is taken.
    plat::SharedCounter others;
    ASSERT_EQ(others.Open("Hollcarn-SharedSe"), plat::ShareResult::Ok);
    others.ExchangeAdd(1);
    plat::FileMapping taken;
    ASSERT_EQ(taken.Create("FileMapZEMILHF2_1", 160), plat::ShareResult::Ok);

    plat::TestAnswerer answerer({plat::IDOK});
    CHollcarnApp app;
    EXPECT_EQ(app.m_nInstance, 1);
    EXPECT_EQ(app.InitInstance(), plat::FALSE);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Ошибка создания FileMap MSecOut"});
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_NE(app.m_pSetup, nullptr);
    EXPECT_EQ(app.m_pMSecW, nullptr);
    EXPECT_EQ(app.m_pSelVW, nullptr);
    app.ExitInstance();
    plat::FileMapping setup;
    EXPECT_EQ(setup.Open("FileMapZEMILHF1_1", plat::ShareAccess::ReadOnly), plat::ShareResult::NotFound);
}

// Another user's runtime folder in place of ours, and a single-copy lock another user made: each
// is said in a box, never passed over in silence; the lock ends the start.
TEST_F(HostApp, ObjectsOfAnotherUserAreSaid)
{
    if (!CanActAsAnotherUser())
        GTEST_SKIP() << kNoAnotherUser;
    const uid_t nobody = kAnotherUser;
    const std::filesystem::path foreign = m_folder / "foreign";
    std::filesystem::create_directory(foreign);
    ASSERT_EQ(chown(foreign.c_str(), nobody, nobody), 0);
    setenv("ZEMIL_RUNTIME_DIR", foreign.c_str(), 1);
    {
        // The warning, then the start goes on without a coefficient file.
        plat::TestAnswerer answerer({plat::IDOK, plat::IDOK, plat::IDOK, plat::IDNO});
        answerer.AnswerFile("");
        CHollcarnApp app;
        app.InitInstance();
        ASSERT_FALSE(answerer.Texts().empty());
        EXPECT_EQ(answerer.Texts()[0], "Папка " + foreign.string() + " принадлежит другому пользователю или "
                                       "открыта другим: другие программы не смогут связаться с этой программой.");
        app.ExitInstance();
    }
    const std::string ownNames = plat::SharedObjectPrefix(plat::RuntimeSecret()).substr(1);
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        if (entry.path().filename().string().rfind(ownNames, 0) == 0)
            std::filesystem::remove(entry.path());

    setenv("ZEMIL_RUNTIME_DIR", (m_folder / "run").c_str(), 1);
    // A lock file in the private folder that only root could have given to another user.
    const std::string lock = plat::PresenceNames::Of("Hollcarn-088FA840-B10D-11D3-BC36-006067709674.mutex").object;
    const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << lock;
    close(fd);
    ASSERT_EQ(chown(lock.c_str(), nobody, nobody), 0);
    plat::TestAnswerer answerer({plat::IDOK});
    CHollcarnApp app;
    EXPECT_EQ(app.InitInstance(), plat::FALSE);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Объект единственного экземпляра программы принадлежит "
                                                         "другому пользователю: программа не может быть запущена."});
    unlink(lock.c_str());
}

// What each window of the host reads as an address of this process: sent by the host itself,
// never taken from another process.
const struct {
    const char* className;
    plat::UINT message;
} kAddressMessages[] = {
    {"HollcarnMainFrame", UM_SERIAL_WRITE},  // the calibrator's command text
    {"CLeftView", UM_CALIBRATOR_LINE},       // the calibrator's answer
};

// Every window of a started host declares what it takes from other processes, and no
// declaration holds a message the window reads an address from.
TEST_F(HostApp, NoWindowTakesAnAddressFromAnotherProcess)
{
    CHollcarnApp app;
    plat::TestAnswerer answerer;
    AnswerStartWithoutFile(answerer);
    ASSERT_EQ(app.InitInstance(), plat::TRUE);
    std::map<std::string, std::vector<plat::UINT>> declared;
    for (uint32_t index = 1; index < 4096; ++index) {
        const plat::HWND hwnd = (index << plat::kHandlePidBits) | plat::HWND(getpid());
        if (const plat::Window* window = plat::Window::FromHandle(hwnd))
            for (plat::UINT message : plat::MessagesFromOtherProcesses(hwnd))
                declared[window->GetClassName()].push_back(message);
    }
    EXPECT_FALSE(declared["HollcarnMainFrame"].empty()) << "the device programs' commands";
    for (const auto& [className, message] : kAddressMessages) {
        const std::vector<plat::UINT>& taken = declared[className];
        EXPECT_EQ(std::count(taken.begin(), taken.end(), message), 0) << className << " takes " << message;
    }
    app.ExitInstance();
}

TEST_F(HostApp, FrameAnswersFindHostAndNotifiesOutsideRemoteModeOnly)
{
    CHollcarnApp app;
    // No instrument on COM1 (a test sees no real port) and no coefficient file: the port's
    // error, the file error, a cancelled file dialog, then going on without one.
    plat::TestAnswerer answerer;
    AnswerStartWithoutFile(answerer);
    ASSERT_EQ(app.InitInstance(), plat::TRUE);
    ASSERT_FALSE(answerer.Shown().empty());
    EXPECT_EQ(answerer.Shown().front().caption, "Открытие COM-порта =COM1");
    EXPECT_EQ(app.m_pVirtualPribor->m_szCfgFileName.Text(), "отсутствует");
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app.m_pSetup->m_dLFreqMin.Get(), 20.0);
    EXPECT_EQ(app.m_pSetup->m_dLGenCalibFreq[3].Get(), 50.0);

    const struct { plat::WPARAM code; plat::LRESULT answer; } answers[] = {
        {CMD_GET_INSTANCE, 0}, {0, g_uFindHostMessage}, {CMD_INSTRUMENT_OPENED, g_uFindHostMessage},
        {7, g_uFindHostMessage}};
    for (const auto& [code, answer] : answers)
        EXPECT_EQ(frame->OnFindHost(code, 0), answer) << code;

    CountingWindow device(true);
    frame->OnFindHost(CMD_INSTRUMENT_OPENED, 0);
    EXPECT_EQ(device.m_nSetupChanged, 1);
    EXPECT_EQ(frame->m_programs.m_hDeviceProgramWnd, device.GetSafeHwnd());
    frame->m_bRemoteMode = 1;
    frame->OnFindHost(CMD_INSTRUMENT_OPENED, 0);
    frame->m_programs.NotifyDevicePrograms();
    EXPECT_EQ(device.m_nSetupChanged, 1) << "nothing is sent in remote mode";

    app.m_nDebugOption = 1;
    EXPECT_EQ(frame->m_programs.IsDeviceProgramRunning(0), plat::FALSE);
    EXPECT_EQ(frame->m_programs.IsDeviceProgramRunning(1), plat::TRUE);
    frame->close();
    app.ExitInstance();
}

}  // namespace
