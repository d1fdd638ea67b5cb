// The automatic verification of the selective voltmeter: the day's verification log, the
// protocol opened, the calibrator reset and the voltmeter switched on, then for every chosen
// point the calibrator set and its reply awaited, the voltmeter tuned, up to ten valid readings
// taken and the one farthest from the nominal written to the protocol; the voltmeter off and
// the protocol saved at the end, also after "Прервать".
#pragma once

#include "CalibrationLog.h"
#include "CalibratorProtocol.h"
#include "VerificationPoint.h"
#include "VerificationProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrubal {

class CKestrubal;
class CKestrubalstep5_2;

class CVerificationRun {
public:
    CVerificationRun(CKestrubal& main, const CPluginHost& host, int checkReply,
                     std::string templatePath = CVerificationProtocol::TemplatePath());

    // The chosen points measured; false when the protocol's template is missing and nothing
    // was measured.
    bool Run(const uint32_t (&pointMasks)[kVerificationGroups]);

    static constexpr int kReadingPasses = 10;

private:
    void SwitchVoltmeterOn() const;
    // Point k measured and reported; false when it was abandoned.
    bool MeasurePoint(int k);
    bool SetCalibrator(const VerificationPoint& point, CKestrubalstep5_2& progress) const;
    bool TuneVoltmeter(const VerificationPoint& point) const;
    // The valid readings of point k; false when stopped. lastRead: the last value read.
    bool TakeReadings(int k, CKestrubalstep5_2& progress, std::vector<double>& valid, double& lastRead) const;
    // Waits; false when the user stopped the verification meanwhile.
    bool WaitAndCheck(double seconds) const;
    bool Stopped() const;
    void SelV(int code, int value) const;
    // The voltmeter's measurement time in ms.
    double MeasureTime() const;

    CKestrubal& m_main;
    const CPluginHost& m_host;
    const int m_bCheckReply;
    const int m_nDevice;
    const std::string m_strTemplatePath;
    const CCalibrationLog m_log;
    const CCalibratorProtocol m_calibrator;
    CVerificationProtocol m_protocol;
};

}  // namespace kestrubal
