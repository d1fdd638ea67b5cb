// The external voltage calibrator as the automatic calibration sees it: text commands ending in
// CR LF on a COM port ("R" reset, "V<mV>" voltage, "K<kHz>" frequency, "Q" query) and a 13-byte
// reply record to each query. It learns a settling time (a query is answered once the last
// setting has settled) and a fault that reports the voltage 1 % off for a number of queries.
// Its output can feed the instrument emulator's source "cal". A test fixture and a demo
// instrument, never a deliverable's part.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CCalibrator {
public:
    // Replies that the host's reader must drop, for its failure paths.
    enum Fault { none, shortReply, backspaceReply, silence };

    // The reply to one command line (without CR LF); nothing for a setting or an unknown text.
    std::optional<std::string> Command(const std::string& line);
    // The reply record: voltage in mV in characters 0..6, the frequency unit ('k' or 'M') in 7,
    // the frequency from 8 on; a query's reply counts towards the 1 % fault.
    std::string Reply();
    // System time at which the last setting has settled.
    int64_t SettledAt() const { return m_nSettledAt; }

    double m_dVoltage = 0.0;       // mV
    double m_dFrequency = 1.0;     // kHz
    std::atomic<Fault> m_nFault = none;
    int m_nCommands = 0;
    int64_t m_nSettleMs = 0;             // system milliseconds a setting takes
    std::atomic<int> m_nQueriesOff = 0;  // replies still to report the voltage 1 % high
    // Told every new output: level in volts, frequency in hertz.
    std::function<void(double, double)> m_onOutput;

private:
    void OutputChanged();

    int64_t m_nSettledAt = 0;
};

// Serves a CCalibrator on a pseudo-terminal from a thread of its own until destroyed.
class CCalibratorEmulator {
public:
    CCalibratorEmulator() = default;
    CCalibratorEmulator(const CCalibratorEmulator&) = delete;
    CCalibratorEmulator& operator=(const CCalibratorEmulator&) = delete;
    ~CCalibratorEmulator();

    // Opens the pseudo-terminal, names it `comName` in the COMn table when given, and starts.
    bool Start(const std::string& comName = {});
    void Stop();
    const std::string& SlavePath() const { return m_strSlave; }
    // Everything received so far, CR LF kept.
    std::string Received() const;

    CCalibrator m_calibrator;

private:
    void Serve();
    // False when stopped meanwhile.
    bool AwaitSettling();

    int m_master = -1;
    int m_wake[2] = {-1, -1};
    std::string m_strSlave;
    std::string m_strCom;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::string m_strReceived;
};
