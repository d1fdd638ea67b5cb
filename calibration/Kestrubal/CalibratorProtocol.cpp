// The calibrator's messages to the host, its command tables and its reply record.
#include "CalibratorProtocol.h"

#include "StringHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/window.h"

#include <cmath>

namespace kestrubal {

namespace {

// Drives the external calibrator through the host's frame: commands go out as messages, and the
// answer is read from a string held in the frame. The static functions pick a command for a wanted
// value from threshold tables and decode a reply record. Set joins both halves: it writes the
// commands, queries, and looks at the reply until Confirms accepts it, the run is stopped or the
// looks run out.
struct Step {
    double above;
    const char* command;
};

// The rows must run from the highest threshold down, because the first hit wins. The comparison is
// strict, so a value equal to a threshold falls through to a lower row: 450 mV in VoltageCommand
// passes the 450 row and gets "V200.00".
template <size_t N>
std::string FirstAbove(const Step (&table)[N], double value, const char* otherwise)
{
    for (const Step& step : table)
        if (value > step.above)
            return step.command;
    return otherwise;
}

// A field the number is read from: it must hold one of ".", "-", "1".."9".
std::optional<double> Field(const std::string& text)
{
    // A field of zeros alone, such as "0000000", counts as no number, while "0.00000" passes
    // because of its point.
    if (text.find_first_of(".-123456789") == std::string::npos)
        return std::nullopt;
    const double value = tessaprim::EAtStr(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

int CCalibratorProtocol::Open() const
{
    return int(plat::SendMessage(m_host.FrameWindow(), UM_SERIAL_OPEN, 0, 0));
}

int CCalibratorProtocol::Write(const std::string& command) const
{
    return int(m_host.ToFrame().Send(UM_SERIAL_WRITE, 0, static_cast<const void*>(command.c_str())));
}

void CCalibratorProtocol::Close() const
{
    plat::SendMessage(m_host.FrameWindow(), UM_SERIAL_CLOSE, 0, 0);
}

std::string CCalibratorProtocol::Reply() const
{
    return m_host.Frame().m_strCalibratorReply;
}

void CCalibratorProtocol::Query() const
{
    // Emptied before the query goes out, so that text found later came after it; otherwise Set
    // would judge the previous reply again.
    m_host.Frame().m_strCalibratorReply.clear();
    Write("Q");
}

namespace {

// Waits, then tells whether the run goes on.
bool WaitGoingOn(double seconds, const CCalibratorProtocol::Confirmation& how)
{
    halvorsk::Wait(seconds);
    return !how.stopped();
}

}  // namespace

CCalibratorProtocol::Setting CCalibratorProtocol::Set(const std::string& voltage, const std::string& frequency,
                                                      double millivolts, double kilohertz,
                                                      const Confirmation& how) const
{
    // One full round: voltage, 2 s, frequency, 2 s, query, then the caller's wait. It returns
    // false as soon as the stop test fires after one of the waits, which leaves the remaining
    // commands unsent.
    const auto send = [&](double queryWait) {
        Write(voltage);
        if (!WaitGoingOn(2.0, how))
            return false;
        Write(frequency);
        if (!WaitGoingOn(2.0, how))
            return false;
        Query();
        return WaitGoingOn(queryWait, how);
    };
    if (!send(1.0))
        return Setting::stopped;
    // At most 9 * 49 = 441 looks. Each pause is how.lookSeconds long, and rewriting the commands
    // adds at least 6 s to a look.
    for (int pass = 1; pass <= kConfirmationPasses; ++pass) {
        for (int look = 1; look <= kLooksPerPass; ++look) {
            if (how.beforeLook)
                how.beforeLook(pass, look);
            if (how.stopped())
                return Setting::stopped;
            halvorsk::Wait(how.lookSeconds);
            const std::string reply = Reply();
            const bool confirmed = !reply.empty() && Confirms(reply, millivolts, kilohertz);
            if (how.afterLook)
                how.afterLook(pass, look, reply, confirmed);
            if (confirmed)
                return Setting::confirmed;
            // Silence ends the setting at the first look when checkReply is false. When it is
            // true, the loop keeps looking without writing the commands again.
            if (reply.empty() && !how.checkReply)
                return Setting::unconfirmed;
            // A reply that is present but wrong, or that cannot be parsed, gets the whole round
            // again. The query inside it empties the old reply, so the next look sees new text or
            // none.
            if (!reply.empty() && !send(2.0))
                return Setting::stopped;
        }
        if (how.stopped())
            return Setting::stopped;
        // A pass without confirmation asks again, in case the earlier query went unanswered.
        Query();
    }
    return Setting::unconfirmed;
}

std::string CCalibratorProtocol::VoltageCommand(double millivolts)
{
    // For example, 1000 mV is above 500 and gives "V1000.0"; 0.5 mV or less gives "V0.0000".
    static const Step table[] = {{1500, "V2000.0"}, {500, "V1000.0"}, {450, "V500.00"}, {150, "V200.00"},
                                 {50, "V100.00"},   {45, "V50.000"},  {15, "V20.000"},  {7.5, "V10.000"},
                                 {3.5, "V5.0000"},  {1.5, "V2.0000"}, {0.5, "V1.0000"}};
    return FirstAbove(table, millivolts, "V0.0000");
}

std::string CCalibratorProtocol::FrequencyCommand(double kilohertz)
{
    static const Step table[] = {{2000, "K2500.0"}, {1500, "K2000.0"}, {1000, "K1400.0"}, {350, "K500.00"},
                                 {50, "K100.00"}};
    return FirstAbove(table, kilohertz, "K5.0000");
}

std::string CCalibratorProtocol::VerificationVoltageCommand(double millivolts)
{
    // Kept apart from the calibration table because the same value can need another output: 1500
    // mV gives "V1500.0" here, but "V1000.0" from VoltageCommand, whose top row needs more than
    // 1500.
    static const Step table[] = {{1400, "V1500.0"}, {900, "V1000.0"}, {140, "V150.00"}, {90, "V100.00"},
                                 {14, "V15.000"},   {9, "V10.000"},   {1.4, "V1.5000"}, {0.5, "V1.0000"}};
    return FirstAbove(table, millivolts, "V0.0000");
}

std::string CCalibratorProtocol::VerificationFrequencyCommand(double kilohertz)
{
    static const Step table[] = {{2000, "K2500.0"}, {500, "K630.00"}, {200, "K300.00"}, {20, "K24.000"}, {5, "K5.5000"}};
    return FirstAbove(table, kilohertz, "K1.0000");
}

double CCalibratorProtocol::CommandValue(const std::string& command)
{
    // Drops the letter, so "V500.00" gives 500; an empty command or a lone letter gives 0.
    return command.size() > 1 ? tessaprim::EAtStr(command.substr(1)) : 0.0;
}

std::optional<CalibratorOutput> CCalibratorProtocol::ParseReply(const std::string& reply)
{
    // Seven characters of voltage, one of unit and at least one of frequency make nine, which also
    // keeps the substr and index calls below in range.
    if (reply.size() < 9)
        return std::nullopt;
    const std::optional<double> voltage = Field(reply.substr(0, 7));
    std::optional<double> frequency = Field(reply.substr(8));
    if (!voltage || !frequency)
        return std::nullopt;
    // Brings the frequency to kHz: "2.5" after "M" becomes 2500, and "500" after "H" becomes 0.5.
    if (reply[7] == 'M')
        *frequency *= 1000.0;
    else if (reply[7] == 'H')
        *frequency /= 1000.0;
    return CalibratorOutput{*voltage, *frequency};
}

bool CCalibratorProtocol::VoltageWithin(double measured, double millivolts)
{
    // At 1000 mV the reading must be less than 2 mV off. The floor lets a setting of 0 mV be
    // confirmed, since a strict comparison with a tolerance of 0 would always fail.
    return std::fabs(measured - millivolts) < std::max(millivolts / 500.0, 0.000001);
}

bool CCalibratorProtocol::FrequencyWithin(double measured, double kilohertz)
{
    // There is no floor here, so the wanted frequency must be above 0 for a reading to match.
    return std::fabs(measured - kilohertz) < kilohertz / 500.0;
}

bool CCalibratorProtocol::Confirms(const std::string& reply, double millivolts, double kilohertz)
{
    const std::optional<CalibratorOutput> output = ParseReply(reply);
    return output && VoltageWithin(output->voltage, millivolts) && FrequencyWithin(output->frequency, kilohertz);
}

}  // namespace kestrubal
