// What every test and benchmark process stands in: a private home (settings, registry, data,
// runtime and temporary folders under one temporary folder, removed at the end), so that nothing
// a run writes reaches the user's own folders or another run, and the one Qt application of the
// process (offscreen unless told otherwise) with the C numeric locale. The COMn table of the
// process names only the pseudo-terminals its tests give it, however the program is started.
#pragma once

#include <QApplication>

#include <memory>
#include <string>

class TestProcess {
public:
    // argc and argv as main has them, after the test framework took its own arguments.
    TestProcess(int& argc, char** argv);
    ~TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;

private:
    std::string m_home;  // empty when none could be made
    std::unique_ptr<QApplication> m_application;
};
