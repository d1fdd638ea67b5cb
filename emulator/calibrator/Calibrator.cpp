// The calibrator's commands, its reply record and the pseudo-terminal it answers on.
#include "emulator/calibrator/Calibrator.h"

#include "platform/clock.h"
#include "platform/serial.h"
#include "platform/text.h"

#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace {

// The number of a setting command; nothing when the text holds none.
std::optional<double> Number(const std::string& text)
{
    // end stays at the start of the text when strtod converts nothing, which tells "abc" from a
    // real 0. Text after a number is ignored, so "12x" gives 12.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> CCalibrator::Command(const std::string& line)
{
    // Counts every line, also unknown texts and settings whose number is refused.
    ++m_nCommands;
    if (line == "R") {
        m_dVoltage = 0.0;
        m_dFrequency = 1.0;
        OutputChanged();
    } else if (line.size() > 1 && (line[0] == 'V' || line[0] == 'K')) {
        // A missing, negative or NaN number leaves both the setting and the settling time as they
        // were.
        if (std::optional<double> value = Number(line.substr(1)); value && *value >= 0.0) {
            (line[0] == 'V' ? m_dVoltage : m_dFrequency) = *value;
            OutputChanged();
        }
    } else if (line == "Q") {
        // Only none, shortReply and backspaceReply go through Reply and use up one of
        // m_nQueriesOff; a silenced query leaves the count alone.
        switch (m_nFault.load()) {
        case none: return Reply();
        case shortReply: return Reply().substr(0, 12);
        case backspaceReply: return "\b" + Reply().substr(1);
        case silence: return std::nullopt;
        }
    }
    return std::nullopt;
}

void CCalibrator::OutputChanged()
{
    // Each accepted setting starts the wait anew, so a query after several settings waits from the
    // last one.
    m_nSettledAt = plat::SystemClock().Now() + m_nSettleMs;
    if (m_onOutput)
        m_onOutput(m_dVoltage / 1000.0, m_dFrequency * 1000.0);
}

std::string CCalibrator::Reply()
{
    const bool mega = m_dFrequency >= 1000.0;
    const bool off = m_nQueriesOff > 0;
    if (off)
        --m_nQueriesOff;
    // Zero-padded to seven characters and cut there, so the unit stays at index 7: 10 mV gives
    // "0010.00", and 10000 mV gives "10000.0".
    std::string voltage = plat::Format("%07.2f", m_dVoltage * (off ? 1.01 : 1.0)).substr(0, 7);
    std::string frequency =
        plat::Format(mega ? "%05.3f" : "%05.1f", mega ? m_dFrequency / 1000.0 : m_dFrequency);
    // 7 + 1 + 5 characters: 1400 kHz ends in "M1.400", 500 kHz in "k500.0".
    return voltage + (mega ? 'M' : 'k') + frequency.substr(0, 5);
}

CCalibratorEmulator::~CCalibratorEmulator() { Stop(); }

bool CCalibratorEmulator::Start(const std::string& comName)
{
    m_master = plat::OpenPseudoTerminal(m_strSlave);
    if (m_master < 0 || ::pipe(m_wake) != 0)
        return false;
    if (!comName.empty() && !plat::SetComAlias(comName, m_strSlave))
        return false;
    // Kept only once the alias is set, so that Stop does not remove a name this object failed to
    // take.
    m_strCom = comName;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void CCalibratorEmulator::Stop()
{
    // The byte ends the poll in Serve or AwaitSettling. The join comes before the closing below
    // because the thread uses these descriptors until it returns; a repeated Stop finds nothing to
    // join.
    if (m_thread.joinable()) {
        char one = 1;
        (void)!::write(m_wake[1], &one, 1);
        m_thread.join();
    }
    for (int* fd : {&m_master, &m_wake[0], &m_wake[1]})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    if (!m_strCom.empty())
        plat::RemoveComAlias(m_strCom);
    m_strCom.clear();
}

std::string CCalibratorEmulator::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_strReceived;
}

bool CCalibratorEmulator::AwaitSettling()
{
    while (plat::SystemClock().Now() < m_calibrator.SettledAt()) {
        // Waits in slices of 1 ms on the wake pipe, so Stop need not sit out a long settling time.
        pollfd wake = {m_wake[0], POLLIN, 0};
        if (::poll(&wake, 1, 1) > 0)
            return false;
    }
    return true;
}

void CCalibratorEmulator::Serve()
{
    std::string pending;
    for (;;) {
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {m_master, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[0].revents)
            return;
        char buffer[256];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            ::usleep(10000);  // no reader on the slave side yet
            continue;
        }
        pending.append(buffer, size_t(n));
        // A read may end inside a command; the rest stays in pending until its CR LF arrives.
        for (size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            {
                std::lock_guard lock(m_mutex);
                // Recorded before the command runs, so whoever has read a reply finds its query in
                // Received.
                m_strReceived += line + "\r\n";
            }
            if (std::optional<std::string> reply = m_calibrator.Command(line)) {
                if (!AwaitSettling())
                    return;
                (void)!::write(m_master, reply->data(), reply->size());
            }
        }
    }
}
