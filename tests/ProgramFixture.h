// A private world for end-to-end runs: its own runtime, registry and data folders (so shared
// objects and published windows of parallel runs never meet), the programs started in it, their
// logs and the shared-memory names they made. Everything started is killed at the end.
#pragma once

#include "platform/process.h"

#include <filesystem>
#include <string>
#include <vector>

class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    // Starts the host; with `waitForWindow` returns only once its main window is published.
    plat::Process StartHost(const std::vector<std::string>& arguments = {}, bool waitForWindow = true);
    // Starts the test check program writing to the log `logName`.
    plat::Process StartCheck(const std::string& logName, const std::vector<std::string>& arguments = {});

    std::vector<std::string> LogLines(const std::string& logName) const;
    // Waits until the log holds `line`; false after `timeoutMs` real milliseconds.
    bool WaitForLine(const std::string& logName, const std::string& line, int timeoutMs = 10000) const;
    // The system names of this world's shared objects that start with `prefix`, sorted.
    std::vector<std::string> SharedNames(const std::string& prefix) const;

    // The host's link port ("USB" or a COMn name).
    void WriteLinkPort(const std::string& name);

private:
    void WriteCoefficientFile();
    plat::Process Start(const std::string& path, const std::vector<std::string>& arguments);

    std::filesystem::path m_folder;
    std::vector<pid_t> m_started;
};
