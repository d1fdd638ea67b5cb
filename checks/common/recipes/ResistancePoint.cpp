// The reading of an input resistance point.
#include "ResistancePoint.h"

#include "CheckPageKit.h"
#include "MeasurementHelpers.h"
#include "PageTimerRule.h"
#include "ZemilMessages.h"

#include <algorithm>

namespace {

// Reads a voltage and a current one after the other and divides them. Callers use Read, then
// MoveRange, and read again if a range moved.
constexpr double kLeastCurrent = 1e-12;  // A

}  // namespace

bool CResistancePoint::Read(double& volts, double& amperes)
{
    CPageRecords& records = m_kit.Records();
    m_kit.SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    // Milliseconds over 500 give twice the measurement time in seconds: 250 ms waits 0.5 s.
    if (!m_kit.WaitStillBusy(halvorsk::GetTime(records.MeasureTimeCode(kSelVMeter)) / 500.0))
        return false;
    volts = records.SelVLevel();
    m_kit.SendMessageToFrame(UM_HFMULT, CMD_READ_I, 0);
    if (!m_kit.WaitStillBusy(halvorsk::GetTime(records.MeasureTimeCode(kHfMeter)) / 500.0))
        return false;
    amperes = records.HfCurrent();
    return true;
}

bool CResistancePoint::MoveRange(double volts, double amperes)
{
    // The second call is skipped when the first moves a range, so one call moves at most one
    // meter.
    return m_kit.AutoRange(UM_SELV, volts, CMD_READ_U) || m_kit.AutoRange(UM_HFMULT, amperes, CMD_READ_I);
}

double CResistancePoint::Resistance(double volts, double amperes)
{
    // At 0.5 V and no current the floor gives 5e11 ohms instead of a division by zero.
    return std::max(volts / std::max(amperes, kLeastCurrent), 0.0);
}
