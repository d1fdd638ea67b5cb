// The host program's entry: the Qt application, then the host application's start, run and exit.
#include "frame/HollcarnApp.h"

#include <QApplication>

#include <string>

int main(int argc, char** argv)
{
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
