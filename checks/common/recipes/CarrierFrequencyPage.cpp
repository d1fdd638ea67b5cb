// CCarrierFrequencyPage: the pairs' prompts, the live readings and "Дальше".
#include "CarrierFrequencyPage.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>
#include <cstdlib>

namespace {

// A kind is also the first cell of its row, so kind + pair index is the cell number: the level of
// the second pair is 2 + 1 = 3, its frequency 4 + 1 = 5.
constexpr int kLevelKind = 2;
constexpr int kFrequencyKind = 4;
constexpr int kMeterLimit = 3;  // the HF multimeter switched on at this measurement time
constexpr int kHfVoltageRange = 2;

// The nominal as a signed whole number; text that is none reads as 0.
int NominalOf(const QString& text)
{
    // Only whole numbers count: "16000.5" fails the conversion and gives 0, and a reading of 16000
    // Hz is then judged as 16000 Hz off.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

void CCarrierFrequencyPage::BuildTemplate()
{
    using plat::DialogControl;
    const CCheckPageIds& ids = m_rule.ids;
    const CCarrierFrequencyRule& c = m_carrier;
    // Result cells start disabled and are enabled only while their pair is being measured, see
    // EnablePair. The nominal edits go without these styles because the operator types into them.
    constexpr plat::DWORD kResult = plat::ES_READONLY | plat::WS_DISABLED;
    const plat::DialogTemplate dialog{360, 262, {
        {DialogControl::group, ids.nFrame, {4, 4, 352, 254}, "Проверка несущих частот"},
        {DialogControl::label, plat::IDC_STATIC, {96, 24, 60, 8}, "Fнес, Гц", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {166, 24, 70, 8}, "Напряжение, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {246, 24, 60, 8}, "Частота,Гц", nullptr, plat::SS_CENTER},
        {DialogControl::check, c.nFirstPairBox, {14, 39, 70, 10}, "Гнезда 3-4"},
        {DialogControl::edit, ids.Cell(0), {96, 38, 60, 12}, ""},
        {DialogControl::edit, ids.Cell(2), {171, 38, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, ids.Cell(4), {246, 38, 60, 12}, "", nullptr, kResult},
        {DialogControl::check, c.nFirstPairBox + 1, {14, 57, 70, 10}, "Гнезда 6-7"},
        {DialogControl::edit, ids.Cell(1), {96, 56, 60, 12}, ""},
        {DialogControl::edit, ids.Cell(3), {171, 56, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, ids.Cell(5), {246, 56, 60, 12}, "", nullptr, kResult},
        {DialogControl::group, plat::IDC_STATIC, {14, 84, 200, 34}, "Измерено ВЧ вольтметром"},
        {DialogControl::edit, c.nLiveLevel, {22, 98, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {82, 100, 14, 8}, "мВ"},
        {DialogControl::edit, c.nLiveFrequency, {118, 98, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {178, 100, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 130, 200, 8}, "Время прогрева термостата 10 минут"},
        {DialogControl::button, ids.nStartStop, {14, 236, 50, 14}, "Старт"},
        {DialogControl::label, ids.nSpin, {70, 239, 16, 8}, ""},
        {DialogControl::button, c.nNext, {96, 236, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
    }};
    plat::BuildDialogTemplate(*this, dialog);
}

// The norm flags start at 1, so a cell counts as in tolerance until CheckNorm has judged it.
CCarrierFrequencyPage::CCarrierFrequencyPage(plat::UINT templateId, CCarrierFrequencyRule rule, CCheckPageRule page,
                                             CHostConnection* host)
    : CCheckPage(templateId, kCells, std::move(page), 70, host), m_carrier(rule), m_bNormOk(kCells, 1)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(m_carrier.nTitle)));
}

// Judges the results already in the cells, so that values from an earlier run are coloured as they
// were when measured. The boxes are ticked first because OnSocketsChanged at the end looks at them
// to decide on the Start button.
void CCarrierFrequencyPage::OnFirstActivation()
{
    CheckDlgButton(m_carrier.nFirstPairBox, 1);
    CheckDlgButton(m_carrier.nFirstPairBox + 1, 1);
    for (int pairIndex = 0; pairIndex < 2; ++pairIndex)
        for (int kind : {kLevelKind, kFrequencyKind}) {
            const std::string& cell = m_strCell[size_t(kind + pairIndex)];
            // Text beginning with 'T' is no number; atof would turn it into 0 and the cell would
            // be marked out of tolerance without ever having been measured.
            if (cell.rfind('T', 0) != 0)
                CheckNorm(kind, pairIndex, std::atof(cell.c_str()));
        }
    OnSocketsChanged();
}

// Takes only clicks on the page's own button and boxes; other notifications, Start/Stop among
// them, go on to the base class.
plat::BOOL CCarrierFrequencyPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        if (id == m_carrier.nNext) {
            OnNextPair();
            return plat::TRUE;
        }
        if (id == m_carrier.nFirstPairBox || id == m_carrier.nFirstPairBox + 1) {
            OnSocketsChanged();
            return plat::TRUE;
        }
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

// The value is judged unrounded, and the flag lands at kind + pairIndex. With the default limits
// 95.0 mV on the second pair sets flag 3 to 1; 16001.4 Hz against a nominal of 16000 is 1.4 Hz off
// and gives 0.
void CCarrierFrequencyPage::CheckNorm(int kind, int pairIndex, double value)
{
    bool inside = true;
    if (kind == kLevelKind) {
        inside = value >= m_carrier.dLowLevel && value <= m_carrier.dHighLevel;
    } else if (kind == kFrequencyKind) {
        // Read from the edit control rather than m_strCell, so a nominal changed during the run
        // counts at once.
        const int nominal = NominalOf(GetDlgItemText(m_rule.ids.Cell(pairIndex)));
        inside = std::fabs(nominal - value) <= m_carrier.dFrequencyTolerance;
    } else {
        return;
    }
    m_bNormOk[size_t(kind + pairIndex)] = inside ? 1 : 0;
    Repaint();
}

// Where bStartNeedsPair is off the button is left alone, and ValidateStart alone refuses a start
// without a pair.
void CCarrierFrequencyPage::OnSocketsChanged()
{
    UpdateDataGuarded(plat::TRUE);
    if (m_carrier.bStartNeedsPair)
        EnableDlgItem(m_rule.ids.nStartStop, IsPairTicked(1) || IsPairTicked(2));
}

// The nominals typed since the last exchange are kept; neither pair ticked starts nothing.
bool CCarrierFrequencyPage::ValidateStart()
{
    UpdateDataGuarded(plat::TRUE);
    return IsPairTicked(1) || IsPairTicked(2);
}

// The boxes are locked for the length of the run because OnNextPair asks again whether pair 2 is
// ticked; a change in between would alter the sequence under way. OnStopRun undoes the control
// changes made here.
void CCarrierFrequencyPage::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(halvorsk::GetkoefMetrLimit(kMeterLimit)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kHfVoltageRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_FREQ_U);
    SendMessageToFrame(UM_HFMULT, CMD_SET_FREQ_SOURCE, 0);
    EnableDlgItem(m_carrier.nFirstPairBox, false);
    EnableDlgItem(m_carrier.nFirstPairBox + 1, false);
    EnableDlgItem(m_carrier.nNext, true);
    // ValidateStart has made sure that one of the two is ticked, so "not pair 1" means pair 2.
    BeginPair(IsPairTicked(1) ? 1 : 2);
}

// The pair's cells enabled and blue, and the operator told where to connect the meter (the
// ticks wait meanwhile: the page is busy).
void CCarrierFrequencyPage::BeginPair(int pair)
{
    // Applies when moving from pair 1 to pair 2; at the start of a run the pair is 0, as OnStopRun
    // leaves it.
    if (m_nSocketPair)
        EnablePair(m_nSocketPair, false);
    // Has to be set before Repaint, which takes the cells to highlight from it.
    m_nSocketPair = pair;
    EnablePair(pair, true);
    Repaint();
    // Pairs count from 1 and the array from 0: pair 2 takes nFirstSocket[1], by default 6, and the
    // prompt names sockets 6-7.
    const int socket = m_carrier.nFirstSocket[pair - 1];
    plat::AfxMessageBox(plat::Format(plat::LoadString(m_carrier.nPrompt).c_str(), socket, socket + 1));
}

// Pair 1 owns cells 2 and 4, pair 2 cells 3 and 5. The nominals in cells 0 and 1 are not touched.
void CCarrierFrequencyPage::EnablePair(int pair, bool enable)
{
    EnableDlgItem(m_rule.ids.Cell(1 + pair), enable);
    EnableDlgItem(m_rule.ids.Cell(3 + pair), enable);
}

// The order matters: the pair number is needed to disable its cells, then goes to 0 so that
// OnNextPair does nothing, and only then does Repaint drop the highlight. The live fields are
// emptied while the result cells keep their readings.
void CCarrierFrequencyPage::OnStopRun()
{
    if (m_nSocketPair)
        EnablePair(m_nSocketPair, false);
    m_nSocketPair = 0;
    SetDlgItemText(m_carrier.nLiveLevel, QString());
    SetDlgItemText(m_carrier.nLiveFrequency, QString());
    EnableDlgItem(m_carrier.nFirstPairBox, true);
    EnableDlgItem(m_carrier.nFirstPairBox + 1, true);
    EnableDlgItem(m_carrier.nNext, false);
    Repaint();
}

void CCarrierFrequencyPage::OnTick()
{
    m_dLevel = Records().HfVoltage();
    m_dCarrier = Records().HfFrequency();
    // The record is in volts and the field in millivolts: 0.1105 V is shown as 110.5.
    SetDlgItemText(m_carrier.nLiveLevel, QString::fromStdString(plat::Format("%0.1f", m_dLevel * 1000.0)));
    SetDlgItemText(m_carrier.nLiveFrequency, QString::fromStdString(plat::Format("%0.0f", m_dCarrier)));
    const int code = int(Records().MeasureTimeCode(m_carrier.nReadMeter));
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, code);
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, code);
    // The answers to the two requests are not waited for; the next tick picks them up from the
    // records.
    m_bBusy = 0;
}

// The pair's readings into its cells and judged; then the next pair or the end of the check.
void CCarrierFrequencyPage::OnNextPair()
{
    const int pair = m_nSocketPair;
    // Pair 0 must not get further: 1 + 0 would address cell 1 and overwrite the second nominal.
    if (!m_bRunning || pair == 0)
        return;
    // Taken from the last tick's members instead of fresh records, so what is stored is what the
    // operator saw when pressing the button.
    const std::string level = plat::Format("%0.1f", m_dLevel * 1000.0);
    const std::string frequency = plat::Format("%0.0f", m_dCarrier);
    // Text goes into both the cell array and the control, since a later exchange from the controls
    // would otherwise bring the old text back.
    m_strCell[size_t(1 + pair)] = level;
    m_strCell[size_t(3 + pair)] = frequency;
    SetDlgItemText(m_rule.ids.Cell(1 + pair), QString::fromStdString(level));
    SetDlgItemText(m_rule.ids.Cell(3 + pair), QString::fromStdString(frequency));
    CheckNorm(kLevelKind, pair - 1, m_dLevel * 1000.0);
    CheckNorm(kFrequencyKind, pair - 1, m_dCarrier);
    // Pair 2 always comes last, so after it, or after pair 1 with pair 2 not ticked, the run is
    // ended through OnStartStop.
    if (pair == 1 && IsPairTicked(2)) {
        // The prompt in BeginPair keeps the message loop going; the flag holds the ticks off until
        // the operator has confirmed the new connection.
        m_bBusy = 1;
        BeginPair(2);
        m_bBusy = 0;
    } else {
        OnStartStop();
    }
}

// The painter takes one cell by index and the rest by control id, so a pair is split: for pair 2
// the level goes in as index 3 and the frequency as the id of cell 5. An index of -1 highlights no
// cell.
void CCarrierFrequencyPage::Repaint()
{
    const int pair = m_nSocketPair;
    std::vector<int> live = {m_carrier.nLiveLevel, m_carrier.nLiveFrequency};
    if (pair)
        live.push_back(m_rule.ids.Cell(3 + pair));
    m_painter.Paint(*this, m_rule.ids.nFirstCell, kCells, m_bNormOk, pair ? 1 + pair : -1, live);
}
