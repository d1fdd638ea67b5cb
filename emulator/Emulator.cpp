// The emulator's serving thread over its pseudo-terminal and virtual USB devices.
#include "emulator/Emulator.h"

#include "emulator/BlockWire.h"
#include "emulator/NibbleWire.h"
#include "platform/clock.h"
#include "platform/serial.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Serves the emulated instrument from one thread, over a pseudo-terminal and Unix sockets that
// stand for USB devices. Run polls the descriptors, passes incoming bytes through Serve to a wire,
// and an answer goes out at once or stays in a held output until SendDue finds it due. The wires
// share one model and one set of faults, while each connection has its own wire and held output.
// OpenPty and ServeD2xx belong before Start, because the thread reads their descriptors without a
// lock.
CEmulator::CEmulator() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CEmulator::~CEmulator()
{
    // The thread must be joined first, since it polls and reads the descriptors closed below.
    Stop();
    for (Connection& c : m_connections)
        ::close(c.fd);
    for (int fd : m_listeners)
        ::close(fd);
    for (const std::string& path : m_sockets)
        ::unlink(path.c_str());
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    if (m_master >= 0)
        ::close(m_master);
    ::close(m_wake);
}

bool CEmulator::OpenPty(Framing framing)
{
    m_master = plat::OpenPseudoTerminal(m_slavePath);
    if (m_master < 0)
        return false;
    // Held open so that the master never sees a hang-up between the link's openings.
    m_slaveHold = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    m_framing = framing;
    m_ptyFraming = framing;
    m_ptyWire = MakeWire(framing);
    return true;
}

bool CEmulator::ServeD2xx(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& devices)
{
    for (size_t i = 0; i < devices.size(); ++i) {
        std::string base = folder + "/" + std::to_string(i);
        std::ofstream(base + ".info") << devices[i].first << '\n' << devices[i].second << '\n';
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::string path = base + ".sock";
        // The path needs room for its closing zero too, so a length equal to the array is already
        // too long for the strcpy.
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::strcpy(address.sun_path, path.c_str());
        ::unlink(path.c_str());
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        m_listeners.push_back(fd);
        m_sockets.push_back(path);
    }
    return true;
}

std::unique_ptr<CWire> CEmulator::MakeWire(Framing framing)
{
    if (framing == nibble)
        return std::make_unique<CNibbleWire>(m_model, m_faults);
    return std::make_unique<CBlockWire>(m_model, m_faults);
}

void CEmulator::Start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
}

void CEmulator::Stop()
{
    if (!m_thread.joinable())
        return;
    uint64_t one = 1;
    (void)!::write(m_wake, &one, sizeof one);
    m_thread.join();
    // The wake count is drained after the join, or the next Start would find it readable and Run
    // would return at once.
    uint64_t drained = 0;
    (void)!::read(m_wake, &drained, sizeof drained);
}

// Answers every byte that has come in; false when the far end is gone.
bool CEmulator::Serve(int fd, CWire& wire, CHeldOutput& held)
{
    uint8_t in[512];
    ssize_t n = ::read(fd, in, sizeof in);
    // Zero bytes means the peer has closed. After EAGAIN or EINTR n is -1, so the loop is skipped
    // and the connection stays.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
        return false;
    std::vector<uint8_t> out;
    for (ssize_t i = 0; i < n; ++i) {
        out.clear();
        const int64_t now = plat::RealMilliseconds();
        wire.Receive(in[i], now, out);
        if (out.empty())
            continue;
        // While one answer is held, later ones are held too, so that none overtakes it; the late
        // fault is taken only when nothing is waiting.
        if (held.Holding())
            held.Hold(out, now);
        else if (m_faults.Take(CWireFaults::late))
            held.Hold(out, now + CWireFaults::kLateMs);
        else
            Send(fd, out);
    }
    return true;
}

void CEmulator::Send(int fd, const std::vector<uint8_t>& bytes) const
{
    // The terminal is no socket, so send would fail on it; for sockets MSG_NOSIGNAL keeps a
    // vanished peer from raising SIGPIPE.
    if (fd == m_master)
        (void)!::write(fd, bytes.data(), bytes.size());
    else
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void CEmulator::SendDue(int64_t nowMs)
{
    if (m_ptyHeld.Holding())
        if (std::vector<uint8_t> due = m_ptyHeld.TakeDue(nowMs); !due.empty())
            Send(m_master, due);
    for (Connection& c : m_connections)
        if (c.held.Holding())
            if (std::vector<uint8_t> due = c.held.TakeDue(nowMs); !due.empty())
                Send(c.fd, due);
}

// Wakes at the latest when a held answer is due.
int CEmulator::PollTimeout(int64_t nowMs) const
{
    int64_t timeout = 100;
    if (m_ptyHeld.Holding())
        timeout = std::min(timeout, m_ptyHeld.NextDue() - nowMs);
    for (const Connection& c : m_connections)
        if (c.held.Holding())
            timeout = std::min(timeout, c.held.NextDue() - nowMs);
    // An answer 30 ms overdue gives -30, which poll would take as waiting without end; zero makes
    // it return at once.
    return int(std::max<int64_t>(timeout, 0));
}

void CEmulator::Accept(int listener)
{
    int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0)
        m_connections.push_back({fd, MakeWire(block), {}});
}

void CEmulator::Run()
{
    for (;;) {
        std::vector<pollfd> fds{{m_wake, POLLIN, 0}};
        if (m_master >= 0)
            fds.push_back({m_master, POLLIN, 0});
        for (int fd : m_listeners)
            fds.push_back({fd, POLLIN, 0});
        for (const Connection& c : m_connections)
            fds.push_back({c.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), PollTimeout(plat::RealMilliseconds())) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            return;
        SendDue(plat::RealMilliseconds());
        size_t at = 1;
        if (m_master >= 0 && fds[at++].revents & POLLIN) {
            // The wire is swapped here, on the serving thread just before its next read, so
            // SetFraming need only store an atomic value.
            if (m_framing != m_ptyFraming) {
                m_ptyFraming = m_framing;
                m_ptyWire = MakeWire(m_ptyFraming);
            }
            Serve(m_master, *m_ptyWire, m_ptyHeld);
        }
        for (int fd : m_listeners)
            if (fds[at++].revents & POLLIN)
                Accept(fd);
        // Connections accepted just above have no entry in fds, so the bound on at stops before
        // them. After an erase at index 1 the next connection moves into index 1, so i stays while
        // at still advances to that connection's entry.
        for (size_t i = 0; i < m_connections.size() && at < fds.size(); ++at) {
            Connection& c = m_connections[i];
            if (fds[at].revents && !Serve(c.fd, *c.wire, c.held)) {
                ::close(c.fd);
                m_connections.erase(m_connections.begin() + long(i));
                continue;
            }
            ++i;
        }
    }
}
