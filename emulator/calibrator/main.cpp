// The calibrator emulator program: serves a pseudo-terminal (its slave's path is the first line
// printed), named COM7 in the COMn table unless told otherwise, until SIGTERM or SIGINT.
#include "emulator/calibrator/Calibrator.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: zemil-calibrator [--com COMn|--no-com] [--fault short|backspace|silence]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string com = "COM7";
    CCalibrator::Fault fault = CCalibrator::none;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--com" && i + 1 < argc)
            com = argv[++i];
        else if (arg == "--no-com")
            com.clear();
        else if (arg == "--fault" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name == "short")
                fault = CCalibrator::shortReply;
            else if (name == "backspace")
                fault = CCalibrator::backspaceReply;
            else if (name == "silence")
                fault = CCalibrator::silence;
            else
                return Usage();
        } else {
            return Usage();
        }
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before the serving thread starts

    CCalibratorEmulator port;
    port.m_calibrator.m_nFault = fault;
    if (!port.Start(com)) {
        std::fprintf(stderr, "zemil-calibrator: cannot open a pseudo-terminal as %s: %s\n",
                     com.c_str(), std::strerror(errno));
        return 1;
    }
    std::printf("%s\n", port.SlavePath().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
}
