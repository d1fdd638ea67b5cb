// The frequency sweep page's set-up, generator and graph.
#include "FrequencySweepPage.h"

#include "GraphInscriptions.h"
#include "ZemilMessages.h"

namespace {

// Supplies what pages sweeping the HF generator have in common: the timer and instrument rule, the
// dialog items, the start check and the generator messages. A derived page calls PrepareSweep to
// read f0 and set up the graph, and ValidateStart depends on the f0 stored there. During the run
// it steps the frequency through TuneGenerator, and LockSetup brackets the run at both ends.
CPageProvRule SweepRule(int nShownCells)
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(2, 0.5);
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.nShownCells = nShownCells;
    return rule;
}

}  // namespace

CFrequencySweepPage::CFrequencySweepPage(plat::UINT templateId, int nCells, int nShownCells, CStoredCurveRule curve,
                                         CHostConnection* host)
    : CCurvePage(templateId, nCells, SweepRule(nShownCells), std::move(curve), nCells, host)
{
}

std::vector<plat::DialogItem> CFrequencySweepPage::SweepItems(int x, int y, const char* startLabel, const char* endLabel)
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    const int labelX = x + 6, editX = x + 38, unitX = x + 92;
    // The second group begins 4 units below the first, which is 74 high. With y = 10 the three
    // edits stand at 24, 42 and 60, and the measured group runs from 88 to 134. Labels sit 2 units
    // lower than their edits to line up with the text.
    const int measuredY = y + 78;
    return {
        {DialogControl::group, IDC_STATIC, {x, y, 112, 74}, "Параметры проверки"},
        {DialogControl::label, IDC_STATIC, {labelX, y + 16, 30, 8}, startLabel},
        {DialogControl::edit, IDC_START, {editX, y + 14, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {unitX, y + 16, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {labelX, y + 34, 30, 8}, endLabel},
        {DialogControl::edit, IDC_END, {editX, y + 32, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {unitX, y + 34, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {labelX, y + 52, 30, 8}, "U ген."},
        {DialogControl::edit, IDC_LEVEL, {editX, y + 50, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {unitX, y + 52, 14, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {x, measuredY, 112, 46}, "Измерено"},
        {DialogControl::edit, IDC_FREQUENCY, {labelX, measuredY + 12, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {labelX + 64, measuredY + 14, 14, 8}, "Гц"},
        {DialogControl::edit, IDC_READING, {labelX, measuredY + 28, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {labelX + 64, measuredY + 30, 14, 8}, "В"},
    };
}

void CFrequencySweepPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CCurvePage::DoDataExchange(pDX);
    // Only the level and the two ends are exchanged; the live frequency and reading are written
    // straight to their edits.
    plat::DDX_Text(pDX, IDC_LEVEL, m_dGenLevel);
    plat::DDX_Text(pDX, IDC_START, m_dFreqStart);
    plat::DDX_Text(pDX, IDC_END, m_dFreqEnd);
}

// m_dFreq0 starts at 0, so a start is refused until a positive frequency has been read from the
// header.
bool CFrequencySweepPage::ValidateStart()
{
    // Without the transceiver's frequency there is no span to sweep.
    if (m_dFreq0 > 0.0)
        return true;
    ShowMessage("Укажите рабочую частоту проверки в графе \"Частота приемопередатчика\"");
    return false;
}

void CFrequencySweepPage::PrepareSweep(double yMax)
{
    m_dFreq0 = HeaderReader().Hz(CHeaderField::receive);
    PlaceCurveGraph();
    AddFrequencyInscriptions(m_graph);
    AddVoltageInscriptions(m_graph, 2);
    m_graph.SetMinMaxY(0, yMax);
}

void CFrequencySweepPage::TuneGenerator(double hertz, std::optional<double> level)
{
    // Without a level no level message goes out, so a sweep can pass one at its first point and
    // only frequencies afterwards.
    if (level)
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{*level});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{hertz});
    ShowNumber(IDC_FREQUENCY, "%0.0f", hertz);
}

void CFrequencySweepPage::LockSetup(bool running)
{
    EnableEdits({IDC_START, IDC_END, IDC_LEVEL}, !running);
    // The live edits are emptied only on unlocking; locking leaves their text alone.
    if (!running)
        ClearEdits({IDC_FREQUENCY, IDC_READING});
}
