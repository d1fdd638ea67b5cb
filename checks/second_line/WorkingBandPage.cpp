// The working band pages' band, sweep, live fields and graph.
#include "WorkingBandPage.h"

#include "GraphInscriptions.h"
#include "Line3dB.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <algorithm>

namespace {

// Carries a sweep from the header's band to the unevenness figure. TakeBand sets the edges and the
// starting frequency, ValidateStart refuses or clears, and StartSweep allows stepping once the
// generator has settled. After each point NextPoint calls AdvanceSweep, which either retunes
// generator and voltmeter together or stops the run through OnStartStop. FitGraphToCurve and
// WriteUnevenness then work from the points held by the graph. The band's edges are kept in kHz,
// but the current frequency, the step and the graph's x values are in Hz.
constexpr double kBandWidening = 20.0;  // kHz on each side
constexpr double kUnevennessWindow = 2000.0;  // Hz on each side of the centre
constexpr unsigned kBandNotFilled = 32862;

}  // namespace

CWorkingBandPage::CWorkingBandPage(plat::UINT templateId, int nCells, std::vector<plat::UINT> instruments,
                                   int capacity, CHostConnection* host)
    : CPageProv(templateId, nCells, {CPageTimerRule::MeasureTime(kSelV, 1.0), 10, std::move(instruments)}, capacity,
                host),
      m_dHFreqMin(double(m_pSetup->m_dHFreqMin)), m_dHFreqMax(double(m_pSetup->m_dHFreqMax))
{
    setWindowTitle(QStringLiteral("Проверка"));
}

plat::DialogTemplate CWorkingBandPage::WorkingBandTemplate(const CResultLabels& labels)
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    // Cells 0, 1, 2 and 7 have hidden edits because DoDataExchange goes through cells 0 to 7 by
    // control id; cells 3 to 6 are the visible results.
    plat::DialogTemplate tmpl{400, 270, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 262}},
        {DialogControl::edit, IDC_FIRST_CELL, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::edit, IDC_FIRST_CELL + kFirstAttCell, {0, 0, 10, 10}, "", nullptr, hidden},
        {DialogControl::label, plat::IDC_STATIC, {12, 18, 170, 8}, labels.unevenness},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {186, 16, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {232, 18, 16, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {12, 34, 170, 16},
         "Ширина полосы пропускания линейной части ПРМ (норма 10-15 кГц)"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {186, 34, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {232, 36, 16, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {12, 54, 236, 8}, labels.detuning},
        {DialogControl::label, plat::IDC_STATIC, {20, 68, 34, 8}, labels.below},
        {DialogControl::edit, IDC_FIRST_CELL + 5, {56, 66, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {102, 68, 14, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {134, 68, 34, 8}, labels.above},
        {DialogControl::edit, IDC_FIRST_CELL + 6, {170, 66, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {216, 68, 14, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {12, 88, 8, 8}, "F"},
        {DialogControl::edit, IDC_FREQ_LOW, {22, 86, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {64, 88, 8, 8}, "-"},
        {DialogControl::edit, IDC_FREQ_HIGH, {72, 86, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {114, 88, 16, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {252, 10, 140, 122}, ""},
        {DialogControl::label, plat::IDC_STATIC, {258, 18, 132, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::edit, IDC_LEVEL, {258, 28, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {304, 30, 8, 8}, "В"},
        {DialogControl::edit, IDC_FREQUENCY, {318, 28, 46, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {366, 30, 18, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {258, 42, 132, 16}, "Измерено селективным вольтметром"},
        {DialogControl::edit, IDC_SELV, {258, 58, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {304, 60, 8, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {258, 114, 50, 8}, "Затухание"},
        {DialogControl::edit, IDC_ATTENUATION, {312, 112, 44, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {358, 114, 16, 8}, "дБ"},
        {DialogControl::frame, IDC_GRAPH, {12, 138, 378, 102}},
        {DialogControl::button, IDC_START_STOP, {12, 246, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 249, 12, 8}, ""},
    }};
    for (int id : {1176, 1177, 1178})
        tmpl.items.push_back({DialogControl::button, id, {0, 0, 10, 10}, "", nullptr, hidden});
    return tmpl;
}

void CWorkingBandPage::TakeBand()
{
    // A header band of 300000 to 310000 Hz becomes 280 to 330 kHz, and the sweep starts at 280000
    // Hz.
    m_dF1 = HeaderReader().Hz(CHeaderField::bandLower) / 1000.0 - kBandWidening;
    m_dF2 = HeaderReader().Hz(CHeaderField::bandUpper) / 1000.0 + kBandWidening;
    m_dFreq = m_dF1 * 1000.0;
    ShowBand();
}

void CWorkingBandPage::ShowBand()
{
    SetDlgItemText(IDC_FREQ_LOW, ValueText("%0.2f", m_dF1));
    SetDlgItemText(IDC_FREQ_HIGH, ValueText("%0.2f", m_dF2));
    UpdateDataGuarded(plat::FALSE);
}

void CWorkingBandPage::ClearResults()
{
    // Starts at 1: cell 0 keeps its text.
    for (int cell = 1; cell <= kFirstAttCell; ++cell)
        m_strCell[size_t(cell)] = "не изм.";
}

void CWorkingBandPage::PlaceGraph()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.m_bDbFlag = true;
    m_graph.SetStateMarker(0.7, -1, -1);
    m_graph.SetTypeProw(4);
    AddFrequencyInscriptions(m_graph);
}

void CWorkingBandPage::ClearGraph()
{
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    // The edges are converted to Hz here because the curve's x values are compared in Hz in
    // WriteUnevenness.
    m_graph.SetMinMaxX(m_dF1 * 1000.0, m_dF2 * 1000.0);
    m_graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 2);
}

void CWorkingBandPage::FitGraphToCurve()
{
    double lowest = 0, highest = 0, unused = 0;
    // Line mode 1 holds just for the two queries and is put back to 0 afterwards. Each GetParam
    // answers for the SetLine3dB call before it, first the lowest value, then the highest, so the
    // pairs must stay together. Values from 2 to 14 dB give a y range of -1 to 17.
    m_graph.m_nLineMode = 1;
    m_graph.SetLine3dB(false, graph::CLine3dB::kBand);
    m_graph.GetParam(lowest, unused, unused, unused);
    m_graph.SetLine3dB(true, graph::CLine3dB::kBand);
    m_graph.GetParam(highest, unused, unused, unused);
    m_graph.SetMinMaxY(lowest - 3.0, highest + 3.0);
    m_graph.m_nLineMode = 0;
}

void CWorkingBandPage::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i <= kFirstAttCell; ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}

bool CWorkingBandPage::ValidateStart()
{
    // A lower edge of 0 Hz counts as a band not filled in; the upper edge is not tested. Returning
    // before ClearResults leaves the earlier results in place when the start is refused.
    if (HeaderReader().Hz(CHeaderField::bandLower) == 0.0) {
        plat::AfxMessageBox(kBandNotFilled, plat::MB_ICONERROR);
        return false;
    }
    // The edits are read before the cells are cleared; in the opposite order the old texts still
    // on screen would overwrite the "не изм." marks.
    UpdateDataGuarded(plat::TRUE);
    ClearResults();
    return true;
}

void CWorkingBandPage::OnStopRun()
{
    // With the flag down, NextPoint no longer steps the frequency.
    m_bSweep = false;
    for (int id : {IDC_LEVEL, IDC_FREQUENCY, IDC_ATTENUATION, IDC_SELV, IDC_HFMULT})
        SetDlgItemText(id, QString());
}

void CWorkingBandPage::SwitchOnGenerator()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
}

void CWorkingBandPage::SwitchOnSelectiveVoltmeter(int range)
{
    // Tuned to m_dFreq as it stands at the call, so the frequency has to be set beforehand.
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(range, 0, m_dFreq, Records().MeasureTimeCode(kSelV)));
}

void CWorkingBandPage::StartSweep()
{
    ShowGenerator();
    // Dividing milliseconds by 500 gives twice the metering time in seconds: 200 ms makes a wait
    // of 0.4 s. If the run is stopped during the wait, the sweep flag stays down.
    if (WaitStillBusy(MeteringWait(kHfMult, 500.0)))
        m_bSweep = true;
}

bool CWorkingBandPage::TickWait()
{
    if (!WaitStillBusy(0.5))
        return false;
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CWorkingBandPage::NextPoint(double step)
{
    UpdateDataGuarded(plat::FALSE);
    // Must precede AdvanceSweep, which sends m_dLevel to the generator with the new frequency:
    // each step starts from 20 V whatever level the last point ended on.
    m_dLevel = kLevel;
    // When AdvanceSweep returns false it has already stopped the run, so m_bBusy is left alone.
    // Without a sweep the frequency stays and the tick simply ends.
    if (m_bSweep && !AdvanceSweep(step))
        return;
    m_bBusy = 0;
}

void CWorkingBandPage::SetStepFrequency()
{
    // The voltmeter follows the generator to the same frequency; retuning only one would measure
    // beside the signal.
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    UpdateDataGuarded(plat::FALSE);
}

void CWorkingBandPage::ShowGenerator()
{
    SetDlgItemText(IDC_LEVEL, ValueText("%0.3f", m_dLevel));
    SetDlgItemText(IDC_FREQUENCY, ValueText("%0.3f", m_dFreq / 1000.0));
}

void CWorkingBandPage::ShowPoint()
{
    SetDlgItemText(IDC_ATTENUATION, ValueText("%0.3f", m_dAtt));
    SetDlgItemText(IDC_SELV, ValueText("%0.3f", m_dSelV));
    // A value below -8888 means that no first point has been kept; the member starts at -9999. A
    // first attenuation of 3.217 goes into cell 7 as "3.217", and later points leave it alone
    // until the member is set below the mark again.
    if (m_dFirstAtt < -8888.0) {
        m_dFirstAtt = m_dAtt;
        m_strCell[size_t(kFirstAttCell)] = plat::Format("%0.3f", m_dAtt);
    }
}

bool CWorkingBandPage::AdvanceSweep(double step)
{
    // The frequency just measured is tested, before the step. With an upper edge of 330 kHz and a
    // step of 1000 Hz, 330000 still passes and 331000 is measured too; the run stops after that
    // point.
    if (m_dF2 * 1000.0 < m_dFreq) {
        OnStartStop();
        return false;
    }
    m_dFreq += step;
    // Tested after the step but before SetStepFrequency, so a frequency outside the HF range is
    // not sent to the instruments.
    if (m_dFreq > m_dHFreqMax || m_dFreq < m_dHFreqMin) {
        plat::AfxMessageBox(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                                         "\nпроверьте правильность подключения",
                                         m_dHFreqMin, m_dHFreqMax),
                            plat::MB_OK);
        OnStartStop();
        return false;
    }
    ShowGenerator();
    SetStepFrequency();
    return true;
}

void CWorkingBandPage::WriteUnevenness()
{
    const double c = Centre();
    // The extremes start crossed, so with no point in the window `largest` stays below `smallest`
    // and the cell gets 9999; a single point gives 0.000. For a band of 280 to 330 kHz the centre
    // is 305000 Hz and the window 303000 to 307000 Hz, both ends included. Attenuations there
    // between 1.2 and 1.9 dB are written as "0.700".
    double largest = -1e300, smallest = 1e300;
    for (int i = 0; i < m_graph.GetCountPoints(); ++i) {
        double x = 0, y = 0;
        m_graph.GetAtPoint(i, x, y);
        if (x >= c - kUnevennessWindow && x <= c + kUnevennessWindow) {
            largest = std::max(largest, y);
            smallest = std::min(smallest, y);
        }
    }
    m_strCell[3] = plat::Format("%0.3f", largest >= smallest ? largest - smallest : 9999.0);
}
