// A private world for end-to-end runs (tests/support/TestWorld.h) with no instrument (the host's
// link port "USB" and no USB device) unless an emulator on a COMn name is started in it
// (tests/support/EmulatorOnCom.h), the emulated instrument's factory coefficient file as the
// current one, the device check programs entered for the host's tree, the programs started in
// it and their logs. Everything started is killed at the end, and so is every process with a
// window in this world (a host that a device program started).
#pragma once

#include "EventWait.h"
#include "TestWorld.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/window.h"

#include <filesystem>
#include <QApplication>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Waits until the condition holds; false after `timeoutMs` real milliseconds. The default bound is
// far above a program's start with its host on two loaded cores (seen past 10 s).
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 30000)
{
    int64_t deadline = plat::RealMilliseconds() + timeoutMs;
    while (!condition()) {
        if (plat::RealMilliseconds() > deadline)
            return false;
        plat::RealSleep(10);
    }
    return true;
}

// The same with the program's events flowing meanwhile (its timers, its dialogs' steps).
template <typename Condition>
bool WaitWithEvents(Condition condition, int timeoutMs = 10000, EventWaitLooks looks = EventWaitLooks::every10Ms)
{
    return ServeEventsUntil(condition, timeoutMs, looks);
}

// Processor time of a process so far, every thread of it, in seconds (0 once it has ended).
double ProcessorSeconds(pid_t pid);

class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    // Starts the host; with `waitForWindow` returns only once its frame answers the programs'
    // search for it, which comes after its window is published: a message sent then, or a
    // program started then, finds it at once.
    plat::Process StartHost(const std::vector<std::string>& arguments = {}, bool waitForWindow = true);
    // Starts the test check program writing to the log `logName`.
    plat::Process StartCheck(const std::string& logName, const std::vector<std::string>& arguments = {});
    // Starts a program of the build (or any executable) in this world.
    plat::Process StartProgram(const std::string& path, const std::vector<std::string>& arguments = {});
    // A path in this world's own folder.
    std::string Path(const std::string& name) const { return m_world.Path(name); }

    std::vector<std::string> LogLines(const std::string& logName) const;
    // Waits until the log holds `line`; false after `timeoutMs` real milliseconds.
    bool WaitForLine(const std::string& logName, const std::string& line, int timeoutMs = 10000) const;
    bool HasSharedObject(const std::string& name) const { return m_world.HasSharedObject(name); }
    std::vector<std::string> SharedObjects() const { return m_world.SharedObjects(); }

    // The programs started from now on answer their boxes and dialogs from this script
    // (platform/answerscript.h) instead of showing them.
    void UseAnswers(const std::string& script);
    // What those programs were shown, one line each.
    std::vector<std::string> Answered() const;

    // The host's link port ("USB" or a COMn name).
    void WriteLinkPort(const std::string& name);

    // The message boxes shown now in this world: each box's window and its text (trailing
    // blanks dropped).
    static std::vector<std::pair<plat::HWND, std::string>> Boxes();
    // Waits for a box and answers it with OK: true when it was the only one and showed `text`,
    // false when none came within 40 s. A published box text holds its line breaks as blanks.
    static bool AnswerBox(std::string text);
    // Whether the host's frame answers its find message (within 5 s).
    static bool HostAnswers(plat::HWND frame);
    // Whether the frame of the host with that process id answers it.
    static bool FrameOfAnswers(pid_t host);
    // The permissions ("rw-s") of each shared object of this world that the process has mapped,
    // by its name: the host's records by their system names (instances 0 to 9), others by their
    // POSIX names.
    static std::map<std::string, std::string> SharedMappings(pid_t pid);

private:
    void WriteCoefficientFile();
    void RegisterCheckPrograms();
    plat::Process Start(const std::string& path, const std::vector<std::string>& arguments);

    TestWorld m_world;
    const std::filesystem::path m_folder = m_world.Folder();
    std::vector<pid_t> m_started;
};
