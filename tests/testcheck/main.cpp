// The test check program: testcheck [LOG [--opened] [--close-host] [--no-ping]]
//   LOG           the log file; without it (started as the host starts a device program)
//                 nothing is logged;
//   --sheet       only run the check's settings sheet modally, log its result and end;
//   --opened      report an opened instrument window to the host after connecting;
//   --close-host  ask the host to close after that;
//   --minimize    minimise the host's window; every run logs whether it is iconic;
//   --no-ping     do not answer the host's ping (a window the host cannot recognise);
//   --hang        stop serving messages for 20 s once ready (a hung device program);
//   --send M:C:V  send message M with code C and value V through the host's control window
//                 (in the order given, each logged with the readings when it returned);
//   --poll-stopwatch  poll the stop-watch through the control window until it stops;
//   --watch-request MODE:START:KIND:STOP:KIND  write the stop-watch request record;
//   --sleep MS    wait (system milliseconds) between the commands.
// It stays up until the host tells it to close.
#include "TestCheckFrame.h"
#include "TestCheckSheet.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    bool opened = false, closeHost = false, answerPing = true, hang = false, minimize = false, sheet = false;
    std::vector<std::function<void(CTestCheckFrame&)>> remote;  // the control window's commands, in order
    for (int i = 2; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--send") == 0 && valued)
            remote.push_back([command = std::string(argv[++i])](CTestCheckFrame& f) { f.SendToControlWindow(command); });
        else if (std::strcmp(argv[i], "--watch-request") == 0 && valued)
            remote.push_back([request = std::string(argv[++i])](CTestCheckFrame& f) { f.WriteStopwatchRequest(request); });
        else if (std::strcmp(argv[i], "--sleep") == 0 && valued)
            remote.push_back([ms = std::atoi(argv[++i])](CTestCheckFrame&) { plat::Sleep(plat::UINT(ms)); });
        else if (std::strcmp(argv[i], "--poll-stopwatch") == 0)
            remote.push_back([](CTestCheckFrame& f) { f.PollStopwatch(); });
        opened |= std::strcmp(argv[i], "--opened") == 0;
        closeHost |= std::strcmp(argv[i], "--close-host") == 0;
        answerPing &= std::strcmp(argv[i], "--no-ping") != 0;
        hang |= std::strcmp(argv[i], "--hang") == 0;
        minimize |= std::strcmp(argv[i], "--minimize") == 0;
        sheet |= std::strcmp(argv[i], "--sheet") == 0;
    }
    CTestCheckFrame frame(argc > 1 ? argv[1] : "", answerPing);
    if (sheet) {
        CTestCheckSheet settings;
        const plat::INT_PTR result = settings.DoModal();
        frame.Log(plat::Format("sheet %d %s", int(result), settings.Settings().c_str()));
        return 0;
    }
    if (!frame.Create("TestCheckFrame", "Test check program"))
        return 3;
    frame.AcceptHostNews();
    if (!frame.ConnectToHost())
        return 1;
    if (minimize)
        frame.MinimizeHost();
    frame.LogHostIconic();
    if (opened)
        frame.ReportInstrumentOpened();
    for (const auto& action : remote)
        action(frame);
    if (closeHost)
        frame.CloseHost();
    frame.Log("ready");
    if (hang)
        plat::RealSleep(20000);
    return plat::RunMessageLoop();
}
