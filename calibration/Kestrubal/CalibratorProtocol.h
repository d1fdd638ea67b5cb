// The external voltage calibrator as the plug-in reaches it through the host: the port opened,
// written ("R" reset, "V" voltage in mV, "K" frequency in kHz, "Q" query) and closed by the
// host frame, the reply text the host's reader leaves in the frame, the command tables, the
// reply record and the test that the calibrator has taken a setting.
#pragma once

#include "PluginHost.h"

#include <functional>
#include <optional>
#include <string>

namespace kestrubal {

// A reply record read: the output voltage (mV) and frequency (kHz).
struct CalibratorOutput {
    double voltage;
    double frequency;
};

class CCalibratorProtocol {
public:
    explicit CCalibratorProtocol(const CPluginHost& host) : m_host(host) {}

    static constexpr int kConfirmationPasses = 9;
    static constexpr int kLooksPerPass = 49;

    // How a setting waits for the calibrator's confirmation: the pause before each look at the
    // reply, whether a look finding no reply waits on (false: the setting is taken as it is),
    // the run's stop test after every wait, and what the run shows before and after each look.
    struct Confirmation {
        double lookSeconds;
        bool checkReply;
        std::function<bool()> stopped;
        std::function<void(int pass, int look)> beforeLook = {};
        std::function<void(int pass, int look, const std::string& reply, bool confirmed)> afterLook = {};
    };
    enum class Setting { confirmed, unconfirmed, stopped };
    // Writes the voltage and frequency commands and a query, then looks for the reply that holds
    // u mV and f kHz: a wrong reply has the commands and the query written again, and a pass of
    // looks without the confirmation ends with a new query. After the last pass the calibrator
    // gives what it gives (unconfirmed).
    Setting Set(const std::string& voltage, const std::string& frequency, double millivolts, double kilohertz,
                const Confirmation& how) const;

    // UM_SERIAL_OPEN: 0 opened, 1 not (the host has said why).
    int Open() const;
    // UM_SERIAL_WRITE of the command (the host adds CR LF): 0 written, 1 not.
    int Write(const std::string& command) const;
    void Close() const;
    // The calibrator's last reply since the reply text was emptied; empty: none.
    std::string Reply() const;
    // Empties the reply text and writes "Q".
    void Query() const;

    // The commands of the calibration cells: the voltage for u mV, the frequency for f kHz.
    static std::string VoltageCommand(double millivolts);
    static std::string FrequencyCommand(double kilohertz);
    // The commands of the verification points, from their own tables.
    static std::string VerificationVoltageCommand(double millivolts);
    static std::string VerificationFrequencyCommand(double kilohertz);
    // The value a command sets (mV or kHz).
    static double CommandValue(const std::string& command);
    // Characters 0..6 the voltage in mV, 7 the frequency's unit ("M" MHz, "H" Hz, other kHz),
    // 8.. the frequency; none when a field holds no number.
    static std::optional<CalibratorOutput> ParseReply(const std::string& reply);
    // The reply holds u mV (within u / 500, never below 0.000001 mV) and f kHz (within f / 500).
    static bool Confirms(const std::string& reply, double millivolts, double kilohertz);
    // The calibrator puts out u mV within the same tolerance.
    static bool VoltageWithin(double measured, double millivolts);
    static bool FrequencyWithin(double measured, double kilohertz);

private:
    const CPluginHost& m_host;
};

}  // namespace kestrubal
