// The instrument emulator program: serves a pseudo-terminal (its slave's path is the first line
// printed; --com gives it a COMn name for as long as the program runs) and virtual USB devices,
// as the model variant its options give, on the wiring its --wire lines describe. Standard input
// takes "fault NAME[:COUNT]", "clear", "framing nibble|block", "ext LEVEL FREQUENCY" (the external
// reference source), "select NAME" and "select -NAME" (a section of the device profile laid over
// the rest and taken off), "device on" and "device off" (the device under test put on the
// sockets and taken off them by hand) and "quit"; SIGTERM and SIGINT end it too. --calibrator COMn serves the
// external voltage calibrator beside it, its output wired as the source "cal". --device FILE puts
// the device under test that the profile FILE describes on the sockets (with --d2xx, a --device
// that names no file is a virtual USB device); with --device-on-sheet that device stands on the
// sockets only while a device check program shows a check's sheet, and the instrument's own
// loop-backs are free for the calibrations and self-tests the rest of the time, until a sheet
// opens or closes or "device on|off" says otherwise ("device on" and "device off" are printed as
// it comes and goes).
#include "emulator/Emulator.h"
#include "emulator/SheetWatch.h"
#include "emulator/calibrator/Calibrator.h"
#include "platform/serial.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    char one = 1;
    (void)!::write(g_signalPipe[1], &one, 1);
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: zemil-emulator [--framing nibble|block] [--fault NAME[:COUNT]]... [--no-pty] [--com COMn]\n"
                 "                      [--d2xx FOLDER --device SERIAL[,DESCRIPTION]...]\n"
                 "                      [--model new-hf|old-hf] [--dc 15|250] [--layout new|old] [--number N]\n"
                 "                      [--options1 X] [--options2 X] [--coefficients FILE] [--stored-length N] [--wire LINE]...\n"
                 "                      [--calibrator COMn] [--device PROFILE [--device-on-sheet]]\n"
                 "faults: silence wrong-echo wrong-checksum refusal drop-byte late overheat hf-fault lf-fault\n"
                 "wiring: 'gain hf|lf|ext|cal|far METER GAIN [FREQUENCY GAIN]...', 'relay R INPUT DELAY', 'pickup hf|lf LEVEL INPUT DELAY',\n"
                 "        'error hf|lf|ext FACTOR [FREQUENCY]', 'error dc FACTOR', 'clock hf|lf|meter FACTOR',\n"
                 "        'load RG RS R L C' (the HF generator through RG and RS into R + jωL + 1/jωC),\n"
                 "        'line FREQUENCY LEVEL' (a spectral line at the selective voltmeter's input),\n"
                 "        'send FILE' and 'far FILE' (an HF channel to another emulator: this set's HF generator\n"
                 "        into FILE; the source 'far' from FILE)\n"
                 "device: --device PROFILE (a device profile, as emulator/devices/ holds them); 'select NAME' and\n"
                 "        'select -NAME' on standard input lay a section of it over the rest and take it off,\n"
                 "        'device on' and 'device off' put it on the sockets and take it off;\n"
                 "        --device-on-sheet: the device on the sockets only while a check's sheet is open\n");
    return 2;
}

// A fault of the wire or of the instrument.
bool Fault(CEmulator& emulator, const std::string& name)
{
    return emulator.Faults().Parse(name) || emulator.Model().ParseFault(name);
}

// "ext LEVEL FREQUENCY": the external reference source set by the operator.
bool ExternalSource(CEmulator& emulator, const std::string& values)
{
    double level = 0, frequency = 0;
    if (std::sscanf(values.c_str(), "%lf %lf", &level, &frequency) != 2 || frequency < 0)
        return false;
    emulator.Model().SetExternalSource(level, frequency);
    return true;
}

// The device on the sockets or off them, told on standard output; false without a device.
bool ConnectDevice(CEmulator& emulator, bool on)
{
    if (!emulator.Model().ConnectDevice(on))
        return false;
    std::printf("device %s\n", on ? "on" : "off");
    std::fflush(stdout);
    return true;
}

bool Command(CEmulator& emulator, const std::string& line)
{
    if (line == "quit")
        return false;
    if (line == "clear") {
        emulator.Faults().Clear();
        emulator.Model().ClearFaults();
    } else if (line.rfind("fault ", 0) == 0 && Fault(emulator, line.substr(6)))
        ;
    else if (line.rfind("ext ", 0) == 0 && ExternalSource(emulator, line.substr(4)))
        ;
    else if (line.rfind("select ", 0) == 0 && emulator.Model().SelectSection(line.substr(7)))
        ;
    else if ((line == "device on" || line == "device off") && ConnectDevice(emulator, line == "device on"))
        ;
    else if (line == "framing nibble" || line == "framing block")
        emulator.SetFraming(line == "framing nibble" ? CEmulator::nibble : CEmulator::block);
    else
        std::fprintf(stderr, "unknown command: %s\n", line.c_str());
    return true;
}

// The device follows the check sheets: on the sockets while one is open.
void FollowSheets(CEmulator& emulator, CSheetWatch& watch)
{
    if (const std::optional<bool> open = watch.Changed())
        ConnectDevice(emulator, *open);
}

// Serves until "quit" or a signal; standard input that ends leaves the emulator running. A
// watch of the sheets looks at the window list every kSheetLookMs.
void Wait(CEmulator& emulator, CSheetWatch* watch)
{
    constexpr int kSheetLookMs = 200;
    bool input = true;
    std::string pending;
    for (;;) {
        if (watch)
            FollowSheets(emulator, *watch);
        pollfd fds[2] = {{g_signalPipe[0], POLLIN, 0}, {input ? 0 : -1, POLLIN, 0}};
        if (::poll(fds, 2, watch ? kSheetLookMs : -1) < 0)
            continue;
        if (fds[0].revents)
            return;
        if (!fds[1].revents)
            continue;
        char buffer[256];
        ssize_t n = ::read(0, buffer, sizeof buffer);
        if (n <= 0) {
            input = false;
            continue;
        }
        pending.append(buffer, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!Command(emulator, line))
                return;
        }
    }
}

// What the command line asks of the emulator.
struct Options {
    CEmulator::Framing framing = CEmulator::block;
    bool pty = true;
    bool deviceOnSheet = false;
    std::string folder;
    std::string com;
    std::string calibratorCom;
    CModelVariant variant;
    CWiring wiring;
    std::optional<CDeviceProfile> profile;
    std::vector<std::pair<std::string, std::string>> devices;
};

// The options into `options`, faults into the emulator; 0, or the exit code of a bad command line.
int ParseOptions(int argc, char** argv, CEmulator& emulator, Options& options)
{
    const bool usb = std::any_of(argv + 1, argv + argc, [](const char* a) { return !std::strcmp(a, "--d2xx"); });
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (option == "--no-pty") {
            options.pty = false;
            continue;
        }
        if (option == "--device-on-sheet") {
            options.deviceOnSheet = true;
            continue;
        }
        if (!value)
            return Usage();
        ++i;
        if (option == "--framing" && (!std::strcmp(value, "nibble") || !std::strcmp(value, "block"))) {
            options.framing = !std::strcmp(value, "nibble") ? CEmulator::nibble : CEmulator::block;
        } else if (option == "--fault" && Fault(emulator, value)) {
        } else if (option == "--wire" && options.wiring.Parse(value)) {
        } else if (options.variant.Parse(option, value)) {
        } else if (option == "--com") {
            options.com = value;
        } else if (option == "--calibrator") {
            options.calibratorCom = value;
        } else if (option == "--d2xx") {
            options.folder = value;
        } else if (option == "--device" && (!usb || std::filesystem::is_regular_file(value))) {
            std::string error;
            if (!(options.profile.emplace().ReadFile(value, error))) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        } else if (option == "--device") {
            std::string deviceText = value;
            size_t comma = deviceText.find(',');
            options.devices.emplace_back(deviceText.substr(0, comma),
                                         comma == std::string::npos ? "" : deviceText.substr(comma + 1));
        } else {
            return Usage();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    CEmulator emulator;
    Options options;
    if (int bad = ParseOptions(argc, argv, emulator, options))
        return bad;
    emulator.Model().SetVariant(options.variant);
    emulator.Model().SetWiring(options.wiring);
    if (options.profile)
        emulator.Model().SetDevice(*options.profile);
    if (options.deviceOnSheet && !options.profile)
        return Usage();
    if (options.pty && !emulator.OpenPty(options.framing)) {
        std::perror("pseudo-terminal");
        return 1;
    }
    const std::string& com = options.com;
    if (options.pty && !com.empty() && !plat::SetComAlias(com, emulator.SlavePath())) {
        std::fprintf(stderr, "cannot give the pseudo-terminal the name '%s'\n", com.c_str());
        return 1;
    }
    if (!options.devices.empty() && (options.folder.empty() || !emulator.ServeD2xx(options.folder, options.devices))) {
        std::fprintf(stderr, "cannot serve the virtual devices in '%s'\n", options.folder.c_str());
        return 1;
    }
    CCalibratorEmulator calibrator;
    calibrator.m_calibrator.m_onOutput = [&emulator](double level, double frequency) {
        emulator.Model().SetCalibratorOutput(level, frequency);
    };
    if (!options.calibratorCom.empty() && !calibrator.Start(options.calibratorCom)) {
        std::fprintf(stderr, "cannot serve the calibrator as '%s'\n", options.calibratorCom.c_str());
        return 1;
    }
    if (::pipe(g_signalPipe) != 0)
        return 1;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    emulator.Start();
    if (options.pty)
        std::printf("%s\n", emulator.SlavePath().c_str());
    std::fflush(stdout);
    CSheetWatch watch;
    Wait(emulator, options.deviceOnSheet ? &watch : nullptr);
    emulator.Stop();
    if (!com.empty())
        plat::RemoveComAlias(com);
    return 0;
}
