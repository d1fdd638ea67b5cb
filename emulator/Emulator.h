// The emulated instrument on its ports: a pseudo-terminal that speaks the framing it is set to,
// and virtual USB devices (always the block framing) in a $ZEMIL_D2XX folder. One thread serves
// them all and answers at once, in real time, but for an answer a fault holds back.
#pragma once

#include "emulator/HeldOutput.h"
#include "emulator/InstrumentModel.h"
#include "emulator/Wire.h"
#include "emulator/WireFaults.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class CEmulator {
public:
    enum Framing { nibble, block };

    CEmulator();
    ~CEmulator();
    CEmulator(const CEmulator&) = delete;
    CEmulator& operator=(const CEmulator&) = delete;

    // A pseudo-terminal to serve; its slave's path is where the link connects.
    bool OpenPty(Framing framing);
    const std::string& SlavePath() const { return m_slavePath; }
    // The pseudo-terminal's framing from its next byte on.
    void SetFraming(Framing framing) { m_framing = framing; }
    // Lays out virtual devices (serial number, description) in folder and serves them.
    bool ServeD2xx(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& devices);

    void Start();
    void Stop();

    CWireFaults& Faults() { return m_faults; }
    CInstrumentModel& Model() { return m_model; }

private:
    struct Connection {
        int fd;
        std::unique_ptr<CWire> wire;
        CHeldOutput held;
    };

    void Run();
    std::unique_ptr<CWire> MakeWire(Framing framing);
    bool Serve(int fd, CWire& wire, CHeldOutput& held);
    void Send(int fd, const std::vector<uint8_t>& bytes) const;
    void SendDue(int64_t nowMs);
    int PollTimeout(int64_t nowMs) const;
    void Accept(int listener);

    CInstrumentModel m_model;
    CWireFaults m_faults;
    std::atomic<Framing> m_framing{block};
    Framing m_ptyFraming = block;
    int m_master = -1;
    int m_slaveHold = -1;
    std::string m_slavePath;
    std::unique_ptr<CWire> m_ptyWire;
    CHeldOutput m_ptyHeld;
    std::vector<int> m_listeners;
    std::vector<std::string> m_sockets;
    std::vector<Connection> m_connections;
    int m_wake = -1;
    std::thread m_thread;
};
