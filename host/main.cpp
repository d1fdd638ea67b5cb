// The host program's entry: the Qt application, then the host application's start, run and exit.
#include "frame/HollcarnApp.h"

#include <QApplication>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    // On an X display the pixels of a repaint go to the server inside the request: through
    // shared memory, each repaint of a region flushed a moment before waits for the server to
    // have read it, a round trip on every tick of the status pane's dots. The user's own
    // setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    QApplication application(argc, argv);
    application.setApplicationName("Hollcarn");
    CHollcarnApp app;
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    app.SetCommandLine(commandLine);
    int exitCode = app.InitInstance() ? app.Run() : 0;
    int exitInstanceCode = app.ExitInstance();
    return exitCode ? exitCode : exitInstanceCode;
}
