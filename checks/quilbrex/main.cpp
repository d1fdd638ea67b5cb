// Quilbrex's entry: the Qt application, then the check program's start, run and exit.
#include "QuilbrexApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Quilbrex");
    quilbrex::CQuilbrexApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    int exitCode = app.InitInstance() ? app.Run() : 0;
    int exitInstanceCode = app.ExitInstance();
    return exitCode ? exitCode : exitInstanceCode;
}
