// CSelVChannelPage: the voltmeter's request, the alternate ticks and the live edits.
#include "SelVChannelPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"

namespace {

// Handed to the request record together with the band and the frequency, so both bands are
// measured at this range.
constexpr int kSelVRange = 3;

CPageProvRule SelVChannelRule()
{
    return {CPageTimerRule::MeasureTime(CSelVChannelPage::kSelV, 1.0), 10, {UM_SELV}};
}

}  // namespace

CSelVChannelPage::CSelVChannelPage(plat::UINT templateId, int nCells, CHostConnection* host)
    : CPageProv(templateId, nCells, SelVChannelRule(), 50, host)
{
}

double CSelVChannelPage::Dbm(double volts)
{
    return halvorsk::ConvertVTodB(volts, 4, 75.0, 1.0, 400.0);
}

void CSelVChannelPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPageProv::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL_V, m_strLevelV);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
}

void CSelVChannelPage::RequestSelV(Band band)
{
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(kSelVRange, band, m_dFreq,
                                                              Records().MeasureTimeCode(kSelV)));
}

void CSelVChannelPage::SettleAfterStart()
{
    // The metering time is in milliseconds and the wait in seconds, so dividing by 500 waits twice
    // the metering time: 400 ms gives 0.8 s.
    WaitStillBusy(MeterTimeMs(kHfMeter) / 500.0);
    m_bSkipTick = 1;
}

// SettleAfterStart leaves the skip flag at 1, so the first tick flips it to 0, clears the busy
// flag and ends; the second flips it to 1 and returns true. On true the busy flag is still set,
// and the caller has to clear it when its measurement is done.
bool CSelVChannelPage::MeasuringTick()
{
    if (!WaitStillBusy(0.5))
        return false;
    UpdateDataGuarded(plat::FALSE);
    m_bSkipTick = !m_bSkipTick;
    if (!m_bSkipTick) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

void CSelVChannelPage::ShowFrequency()
{
    // Three decimals of a kilohertz keep every whole hertz: 3060 Hz is shown as "3.060".
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
}

void CSelVChannelPage::OnStopRun()
{
    m_nStep = 0;
    m_bSkipTick = 0;
    // The base switches the voltmeter off; its second channel goes with it.
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_OFF, 0);
    m_strLevelV.clear();
    m_strFreqKHz.clear();
}

void CSelVChannelPage::OnDestroy()
{
    SendMessageToFrame(UM_SELV, CMD_OUTPUT_OFF, 0);
    CPageProv::OnDestroy();
}
