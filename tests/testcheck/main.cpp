// The test check program: testcheck [LOG [--opened] [--close-host] [--no-ping]]
//   LOG           the log file; without it (started as the host starts a device program)
//                 nothing is logged;
//   --opened      report an opened instrument window to the host after connecting;
//   --close-host  ask the host to close after that;
//   --minimize    minimise the host's window; every run logs whether it is iconic;
//   --no-ping     do not answer the host's ping (a window the host cannot recognise);
//   --hang        stop serving messages for 20 s once ready (a hung device program).
// It stays up until the host tells it to close.
#include "TestCheckFrame.h"

#include "platform/clock.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    bool opened = false, closeHost = false, answerPing = true, hang = false, minimize = false;
    for (int i = 2; i < argc; ++i) {
        opened |= std::strcmp(argv[i], "--opened") == 0;
        closeHost |= std::strcmp(argv[i], "--close-host") == 0;
        answerPing &= std::strcmp(argv[i], "--no-ping") != 0;
        hang |= std::strcmp(argv[i], "--hang") == 0;
        minimize |= std::strcmp(argv[i], "--minimize") == 0;
    }
    CTestCheckFrame frame(argc > 1 ? argv[1] : "", answerPing);
    if (!frame.Create("TestCheckFrame", "Test check program"))
        return 3;
    if (!frame.ConnectToHost())
        return 1;
    if (minimize)
        frame.MinimizeHost();
    frame.LogHostIconic();
    if (opened)
        frame.ReportInstrumentOpened();
    if (closeHost)
        frame.CloseHost();
    frame.Log("ready");
    if (hang)
        plat::RealSleep(20000);
    return plat::RunMessageLoop();
}
