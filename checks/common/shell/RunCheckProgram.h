// A check program's entry, the same for every program: the Qt application named as the
// program's profile names it, then the program's start, its run and its exit.
#pragma once

#include <QApplication>
#include <QString>

#include <string>
#include <vector>

// The run's exit code, else the exit's; `App` is the program's application class.
template <class App>
int RunCheckProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    App app;
    application.setApplicationName(QString::fromStdString(app.Profile().m_strName));
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const int exitCode = app.InitInstance() ? app.Run() : 0;
    const int exitInstanceCode = app.ExitInstance();
    return exitCode ? exitCode : exitInstanceCode;
}
