// The private world of the end-to-end runs.
#include "BuildTree.h"
#include "ProgramFixture.h"

#include "common/link/LinkSettings.h"
#include "host/include/HostInterface.h"
#include "WindowSearch.h"
#include "emulator/FactoryCoefficients.h"
#include "platform/archive.h"
#include "RegistryHelpers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ipc.h"
#include "platform/registry.h"
#include "platform/shared.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/windowlist.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kHostWindowMs = 30000;

// Every program the fixtures of this test program started and not yet ended: a test program
// that dies (a crash, an abort, a sanitizer's report) ends them too, so no host outlives it.
std::atomic<pid_t> g_running[256];

void EndRunning()
{
    for (auto& pid : g_running)
        if (pid_t running = pid.load(); running > 0)
            kill(running, SIGKILL);
}

void OnFatalSignal(int signal)
{
    EndRunning();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void EndRunningWhenDying()
{
    static const bool watching = [] {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(EndRunning);  // the sanitizer keeps its own crash handlers
        for (int signal : {SIGABRT, SIGTERM})
#else
        for (int signal : {SIGABRT, SIGTERM, SIGSEGV, SIGBUS, SIGILL, SIGFPE})
#endif
            std::signal(signal, OnFatalSignal);
        return true;
    }();
    (void)watching;
}

void Remember(pid_t pid)
{
    for (auto& slot : g_running) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid))
            return;
    }
}

void Forget(pid_t pid)
{
    for (auto& slot : g_running) {
        pid_t known = pid;
        slot.compare_exchange_strong(known, 0);
    }
}

}  // namespace

double ProcessorSeconds(pid_t pid)
{
    // The kernel's clock of the whole process, in nanoseconds: the 10 ms ticks of its statistics
    // file cannot tell an idle program's fraction of a percent.
    clockid_t clock = 0;
    timespec spent{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &spent) != 0)
        return 0.0;  // the process has ended
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

ProgramFixture::ProgramFixture()
{
    EndRunningWhenDying();
    m_world.SetEnv("QT_QPA_PLATFORM", "offscreen");
    // No instrument: the host's link looks for USB devices in an empty folder and opens none.
    fs::create_directories(m_folder / "usb");
    m_world.SetEnv("ZEMIL_D2XX", (m_folder / "usb").string());
    WriteLinkPort("USB");
    WriteCoefficientFile();
    RegisterCheckPrograms();
}

// The device check programs in the host's "Special" key, as their installer enters them:
// sub-key n with the tree's title, the program file of the host's folder and the mode n.
void ProgramFixture::RegisterCheckPrograms()
{
    const struct {
        int n;
        const char* title;
        const char* prog;
    } programs[] = {{1, "ПВЗ-90(м)", "morvane"}, {2, "ROR-O - приемник", "quilbrex"}, {3, "ПВЗУ-Е", "dastrel"},
                    {4, "ПВЗЛ", "wistrop"},
                    {5, "АКА-32 \"Ridu\" - приемник", "caldrovin"},
                    {6, "ROR-O - передатчик", "yarvendel"},
                    {7, "И6-DODO-DUVU - передатчик", "fentrasp"},
                    {8, "И6-DODO-DUVU - приемник", "gorlimb"},
                    {9, "АКА-16 \"Ridu\" - передатчик", "tornwiske"},
                    {10, "ПВЗУ-М", "brennik"},
                    {11, "АКА-16 \"Ridu\" - приемник", "pelmirast"},
                    {12, "АКА-32 \"Ridu\" - передатчик", "sabrintel"}};
    for (const auto& program : programs) {
        const std::string path = "software\\Talvirex\\Zemil KLD\\Special\\" + std::to_string(program.n);
        plat::HKEY key = nullptr;
        if (plat::RegCreateKeyEx(plat::HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE,
                                 plat::KEY_ALL_ACCESS, nullptr, &key, nullptr)
            != plat::ERROR_SUCCESS)
            continue;
        for (const auto& [name, text] : {std::pair{"title", program.title}, std::pair{"prog", program.prog}}) {
            const std::string bytes = plat::ToCp1251(text);
            plat::RegSetValueEx(key, name, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(bytes.c_str()),
                                plat::DWORD(bytes.size() + 1));
        }
        const plat::DWORD id = plat::DWORD(program.n);
        plat::RegSetValueEx(key, "ID", 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&id), sizeof id);
        plat::RegCloseKey(key);
    }
}

void ProgramFixture::UseAnswers(const std::string& script)
{
    std::ofstream(m_folder / "answers.txt") << script;
    m_world.SetEnv("ZEMIL_ANSWERS", (m_folder / "answers.txt").string());
}

std::vector<std::string> ProgramFixture::Answered() const { return LogLines("answers.txt.shown"); }

void ProgramFixture::WriteLinkPort(const std::string& name) { CLinkSettings::SetPortName(name); }

// The host loads the registry's coefficient file at start: the emulated instrument's factory
// file, as the demo has it, so that its readings are the emulator's wired values and no run
// is asked about a missing file.
void ProgramFixture::WriteCoefficientFile()
{
    std::string path = (m_folder / "data" / "1001.cfg").string();
    plat::SaveArchiveFile(plat::Archive(FactoryCoefficients()), path);
    halvorsk::SaveCfgFileNameToReestor("software\\Talvirex\\Zemil KLD", "Option", path);
}

ProgramFixture::~ProgramFixture()
{
    for (pid_t pid : m_started) {
        kill(pid, SIGKILL);
        Forget(pid);
    }
    for (const plat::WindowRecord& window : plat::WindowList::Read())
        if (pid_t(window.pid) != getpid())
            kill(pid_t(window.pid), SIGKILL);
}

plat::Process ProgramFixture::Start(const std::string& path, const std::vector<std::string>& arguments)
{
    plat::Process process;
    if (process.Start(path, arguments)) {
        m_started.push_back(process.Id());
        Remember(process.Id());
    }
    return process;
}

plat::Process ProgramFixture::StartProgram(const std::string& path, const std::vector<std::string>& arguments)
{
    return Start(path, arguments);
}

plat::Process ProgramFixture::StartHost(const std::vector<std::string>& arguments, bool waitForWindow)
{
    plat::Process host = Start(zemiltest::InBuildTree(HOLLCARN_PATH), arguments);
    // A loaded machine may take long to show the window: the wait ends as soon as it is there.
    if (waitForWindow && plat::WaitForInputIdle(host, kHostWindowMs) != plat::WAIT_OBJECT_0) {
        host.Kill();
        return host;
    }
    // The window is listed before the frame takes messages from other programs: a message sent
    // in between would be refused. A host that ends meanwhile (beside another) is not waited for.
    if (waitForWindow)
        WaitFor([&host] { return !host.IsRunning() || FrameOfAnswers(pid_t(host.Id())); }, kHostWindowMs);
    return host;
}

bool ProgramFixture::FrameOfAnswers(pid_t host)
{
    for (const plat::WindowRecord& record : plat::WindowList::Read())
        if (record.pid == plat::DWORD(host) && record.className == "HollcarnMainFrame")
            return HostAnswers(record.hwnd);
    return false;
}

plat::Process ProgramFixture::StartCheck(const std::string& logName,
                                         const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{(m_folder / logName).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Start(zemiltest::InBuildTree(TESTCHECK_PATH), all);
}

std::vector<std::string> ProgramFixture::LogLines(const std::string& logName) const
{
    std::vector<std::string> lines;
    std::ifstream file(m_folder / logName);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool ProgramFixture::WaitForLine(const std::string& logName, const std::string& line, int timeoutMs) const
{
    int64_t deadline = plat::RealMilliseconds() + timeoutMs;
    do {
        std::vector<std::string> lines = LogLines(logName);
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
            return true;
        plat::RealSleep(10);
    } while (plat::RealMilliseconds() < deadline);
    return false;
}

std::vector<std::pair<plat::HWND, std::string>> ProgramFixture::Boxes()
{
    std::vector<std::pair<plat::HWND, std::string>> boxes;
    for (plat::HWND box = 0; (box = plat::FindWindowEx(0, box, "#32770", nullptr));) {
        plat::HWND text = plat::FindWindowEx(box, 0, "STATIC", nullptr);
        std::string shown = text ? plat::GetWindowText(text) : "";
        shown.erase(shown.find_last_not_of(' ') + 1);
        boxes.emplace_back(box, shown);
    }
    return boxes;
}

bool ProgramFixture::AnswerBox(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::vector<std::pair<plat::HWND, std::string>> shown;
    if (!WaitFor([&] { return !(shown = Boxes()).empty() && !shown[0].second.empty(); }, 40000))
        return false;
    plat::PostMessage(shown[0].first, plat::WM_COMMAND, plat::IDOK, 0);
    return shown.size() == 1 && shown[0].second == text;
}

bool ProgramFixture::HostAnswers(plat::HWND frame)
{
    const plat::UINT find = plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE);
    plat::LRESULT result = 0;
    return plat::SendMessageTimeout(frame, find, 0, 0, plat::SMTO_NORMAL, 5000, &result) == plat::SendResult::ok
           && result == plat::LRESULT(find);
}

std::map<std::string, std::string> ProgramFixture::SharedMappings(pid_t pid)
{
    std::map<std::string, std::string> systemNames;  // by POSIX name
    for (const char* base : {"FileMapZEMILHF", "FileMapZEMILHF1", "FileMapZEMILHF2", "FileMapZEMILHF3"})
        for (int instance = 0; instance < 10; ++instance) {
            const std::string name = std::string(base) + "_" + std::to_string(instance);
            systemNames[plat::SharedObjectName(name)] = name;
        }
    const std::string prefix = "/dev/shm" + plat::SharedObjectPrefix(plat::RuntimeSecret());
    std::map<std::string, std::string> mappings;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t at = line.find(prefix);
        if (at == std::string::npos)
            continue;
        const std::string posix = line.substr(at + 8);
        const auto known = systemNames.find(posix);
        mappings[known == systemNames.end() ? posix.substr(1) : known->second] = line.substr(line.find(' ') + 1, 4);
    }
    return mappings;
}
