// CMultimetrN: switching, polling, ranges, units, coupling, frequency source and readings of the
// LF multimeter.
#include "MultimetrN.h"

#include "CommandValue.h"
#include "MultimetrNIds.h"

#include "MeasurementHelpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace jovastrel {

using namespace halvorsk;
using plat::LPARAM;
using plat::WPARAM;

namespace {

const instr::InstrumentClass kClass = {IDD_MULTIMETRN, "Jovastrel.dll", "CMultimetrN", UM_LFMULT, UM_LFMULT_UPDATE};

// Background of an indicator whose reading is under a tenth of its scale. The frequency indicator
// takes it from the weakness of the channel it measures.
constexpr plat::COLORREF kWeakBack = plat::RGB(255, 0, 127);
constexpr plat::COLORREF kGoodBack = plat::RGB(0, 255, 0);
// Resistance handed to ConvertVTodB: 600 for dBm, where 1 mW gives 0.7746 V, and 75 for the other
// units.
constexpr double kDbmOhms = 600;
constexpr double kOhms = 75;

// The voltage range buttons of ranges 1..4, the radio ids of each group in value order.
const int kRangeButtons[4] = {IDC_RANGE_300MV, IDC_RANGE_3V, IDC_RANGE_30V, IDC_RANGE_300V};
// OnCommand only tests whether an id belongs to one of these lists; the chosen index comes from
// the radio group through UpdateData. kRangeButtons is different: SetWindowText_ indexes it by
// range - 1, so its order matters.
const int kRangeRadios[5] = {IDC_RANGE_U, IDC_RANGE_300MV, IDC_RANGE_3V, IDC_RANGE_30V, IDC_RANGE_300V};
const int kUnitRadios[4] = {IDC_UNITS, IDC_UNITS_DBV, IDC_UNITS_DBN, IDC_UNITS_DBM};
const int kCurrentRadios[3] = {IDC_RANGE_I, IDC_RANGE_100MA, IDC_RANGE_1A};
const int kTimeRadios[4] = {IDC_TIZM, IDC_TIZM_05, IDC_TIZM_1, IDC_TIZM_2};

// The maximum times the factor is the full scale in volts, and the label is the number shown for
// it. In decibels the maximum is the voltage that gives a round label: in the 3 V row 3.1623 V is
// 10 dB above 1 V, and 3.0837 V is 12 dB above 0.7746 V.
struct RangeCell {
    double maximum;
    double factor;
    int label;
};

// Scale of the voltmeter by range 1..4 and units В, dBv, дБн, дБм.
const RangeCell kRanges[4][4] = {
    {{300, 0.001, 300}, {316.23, 0.001, -10}, {308.54, 0.001, -8}, {308.372, 0.001, -8}},
    {{3, 1, 3}, {3.1623, 1, 10}, {3.0854, 1, 12}, {3.0837, 1, 12}},
    {{30, 1, 30}, {31.623, 1, 30}, {30.853, 1, 32}, {30.837, 1, 32}},
    {{300, 1, 300}, {316.23, 1, 50}, {308.53, 1, 52}, {308.372, 1, 52}},
};

bool In(const int* begin, const int* end, int id)
{
    return std::find(begin, end, id) != end;
}

// PrepareForIndicator's return string is read as the count of decimals; its text and rounded
// outputs are dropped, because Number does the formatting.
int Decimals(int digits, double value)
{
    std::string text;
    double rounded = 0;
    return std::atoi(PrepareForIndicator(text, digits, value, rounded).c_str());
}

// "%7.nf", or "%+7.nf" of the signed value in DC.
QString Number(double value, int decimals, bool dc, bool positive)
{
    // The reading and its polarity are kept apart, so a clear positive flag negates the value: 1.5
    // with three decimals and positive false gives " -1.500".
    if (dc)
        return QString::fromStdString(plat::Format("%+7.*f", decimals, positive ? value : -value));
    return QString::fromStdString(plat::Format("%7.*f", decimals, value));
}

QString Debug(double value)
{
    return QString::fromStdString(plat::Format("%10.7f", value));
}

// The scale maximum as the indicator was given it, in volts or amperes.
double ScaleVolts(const instr::CScreenUR& s)
{
    // The indicator stores its range already multiplied by the overload factor, so that is divided
    // out first. With a factor of 1.1 the 300 mV range is stored as 330, and 330 / 1.1 * 0.001
    // gives 0.3 V.
    return s.m_dRange / s.m_dOverloadFactor * s.m_dScale;
}

}  // namespace

CMultimetrN::CMultimetrN(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                         instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CMultimeterWnd(kClass, frame, setup, pribor, selv, msec)
{
    // Hands the base class the addresses of this window's flags, indicators, timers and readings,
    // so the shared switching and polling code works directly on these members. Each list runs
    // voltage, current, frequency; the frequency meter has two flags and two readings.
    BindParts({{&m_bVoltOn, &m_bAmpOn, &m_bFreqOn, &m_bFreq2On},
               {&m_pScreenU, &m_pScreenI, &m_pScreenF},
               {IDC_SCREEN_U, IDC_SCREEN_I, IDC_SCREEN_F},
               {ID_COPY_U, ID_COPY_I, ID_COPY_F},
               IDR_MENU,
               m_nTimer, &m_nCounter, &m_nFreqSource, &m_bRestarting,
               {&m_dU, &m_dI, &m_dF_U, &m_dF_I},
               1});
}

// Without the shared records the window is only an empty shell: Create returns 0 for it.
CMultimetrN::CMultimetrN(QWidget* parent) : CMultimetrN(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CMultimetrN::Create()
{
    if (!m_pSetup)
        return 0;  // a window made without the shared records cannot run
    m_bNoClose = 0;
    // A negative leftover, such as the -9999 that CMD_OVERLOAD stores, would be taken as a mark
    // again, so it starts as 0.
    for (double* reading : {&m_dU, &m_dI, &m_dF_U, &m_dF_I})
        *reading = std::max(*reading, 0.0);
    // Must precede the base Create, because the measuring time radios are filled from this index
    // while the dialog is set up.
    m_nTizmIndex = GetiT(m_pSetup->m_nTizm[1]);
    return instr::CInstrumentWnd::Create();
}

void CMultimetrN::AfterCreate()
{
    // The ammeter has no automatic ranging: SetNewI never changes the range, so the Auto button is
    // disabled.
    EnableDlgItem(IDC_RANGE_I, false);
    SetWindowText_();
    // The parts the owner left on go off and on again: each indicator starts as its part is,
    // so the first of the two switches is the switch-off.
    m_pScreenU->setEnabled(m_bVoltOn != 0);
    m_pScreenI->setEnabled(m_bAmpOn != 0);
    m_pScreenF->setEnabled(m_bFreqOn || m_bFreq2On);
    RestartParts();
    EnablePribors();
}

plat::BOOL CMultimetrN::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    for (instr::CScreenUR* s : {m_pScreenU, m_pScreenI, m_pScreenF}) {
        s->SetDigitFont(11, false);
        s->SetTextColor(plat::RGB(0, 0, 0), false);
        s->SetScaleColor(plat::RGB(0, 0, 0), false);
        s->SetBkColor(s == m_pScreenU ? kWeakBack : kGoodBack, false);
        s->SetHorzAlignment(plat::CStaticText::ALIGNHORZ_RIGHT, false);
        s->SetVertAlignment(plat::CStaticText::ALIGNVERT_TOP, false);
        s->SetFontName(QStringLiteral("Arial Cyr"), false);
        s->SetCharSet(204, false);
    }
    m_pScreenU->SetRange(300, 1, false);
    m_pScreenI->SetRange(1, 1, false);
    // The scale is in kHz and the factor 1000 brings it back to Hz, the unit of the readings.
    m_pScreenF->SetRange(m_pSetup->m_dLFreqMax / 1000, 1000, false);
    m_pScreenF->SetLabel(QStringLiteral("24") + QStringLiteral(" кГц"), false);
    // The texts come after the ranges because each converter takes its low limit from the
    // indicator's scale. Frequency comes last, since its text uses the weak flags that the other
    // two converters set.
    m_pScreenU->SetText(ConverDtoStrU(), true);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    m_pScreenF->SetText(ConverDtoStrF(), true);
    // Both handlers read the radios into the members first, then also tell the frame the ranges in
    // force.
    OnV();
    OnA();
    const bool debug = m_pSetup->m_nDebugOption != 0;
    for (int id : {IDC_KU, IDC_KF, IDC_KI, IDC_KU_LABEL, IDC_KF_LABEL, IDC_KI_LABEL})
        ShowDlgItem(id, debug);
    ShowDlgItem(IDC_POLARITY, false);
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

// Each group is named by its first radio and yields a zero-based position. Handlers call
// UpdateData(TRUE) to read the user's choice and UpdateData(FALSE) to show whatever they
// corrected.
void CMultimetrN::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RANGE_U, m_nRangeU);
    plat::DDX_Radio(pDX, IDC_RANGE_I, m_nRangeI);
    plat::DDX_Radio(pDX, IDC_UNITS, m_nUnits);
    plat::DDX_Radio(pDX, IDC_ACDC, m_nACDC);
    plat::DDX_Radio(pDX, IDC_SOURCE, m_nFreqSource);
    plat::DDX_Radio(pDX, IDC_TIZM, m_nTizmIndex);
    plat::DDX_Radio(pDX, IDC_FILTER, m_nFilter);
    plat::DDX_Radio(pDX, IDC_METHOD, m_nMethod);
    plat::DDX_Text(pDX, IDC_KU, m_sKU);
    plat::DDX_Text(pDX, IDC_KF, m_sKF);
    plat::DDX_Text(pDX, IDC_KI, m_sKI);
}

plat::BOOL CMultimetrN::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    // Menu commands carry 0 in the high word, the same as BN_CLICKED, so they pass this test and
    // reach OnMeterCommand below.
    if (plat::HIWORD(wParam) != plat::BN_CLICKED)
        return instr::CInstrumentWnd::OnCommand(wParam, lParam);
    if (In(std::begin(kRangeRadios), std::end(kRangeRadios), id))
        return OnV(), plat::TRUE;
    if (In(std::begin(kUnitRadios), std::end(kUnitRadios), id))
        return OnDC_V_dB(), plat::TRUE;
    if (In(std::begin(kCurrentRadios), std::end(kCurrentRadios), id))
        return OnA(), plat::TRUE;
    if (In(std::begin(kTimeRadios), std::end(kTimeRadios), id))
        return OnBnClicked_Tizm(), plat::TRUE;
    switch (id) {
    case IDC_ACDC:
    case IDC_DC:
        OnAC_DC();
        return plat::TRUE;
    case IDC_SOURCE:
    case IDC_SOURCE_I:
        OnUI();
        return plat::TRUE;
    case IDC_FILTER:
    case IDC_FILTER_OFF:
        OnBnClicked_Filtr();
        return plat::TRUE;
    case IDC_METHOD:
    case IDC_METHOD_2:
        OnBnClicked_Izm();
        return plat::TRUE;
    default:
        if (OnMeterCommand(id, lParam))
            return plat::TRUE;
        return instr::CInstrumentWnd::OnCommand(wParam, lParam);
    }
}

void CMultimetrN::OnCancel()
{
    // The base handler is not called, so the window stays open; closing is left to the frame.
    if (!m_bNoClose)
        SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

void CMultimetrN::ToggleVoltmeter()
{
    const bool wasOn = IsShown(voltmeter);
    if (wasOn) {
        ShowDlgItem(IDC_POLARITY, false);
        ChannelOff(voltmeter);
    } else {
        // On failure the frame is told the part is off, and the early return skips EndSwitch, so
        // the indicator is not lit.
        if (!StartPart(voltmeter)) {
            SendMessageToFrame(CMD_OFF, PART_VOLTMETER);
            return;
        }
        SendPollPeriod();
        SendMessageToFrame(CMD_SET_RANGE_U, m_nRangeUWork);
    }
    EndSwitch(voltmeter, wasOn, PART_VOLTMETER);
    // CMD_RESTART_FREQ carries the coupling, as in OnAC_DC; it is repeated here for a voltmeter
    // started in DC.
    if (!wasOn && m_nACDC == 1)
        SendMessageToFrame(CMD_RESTART_FREQ, 1);
}

// Works like ToggleVoltmeter but finishes the switch itself, because the frequency source may have
// to move between the channels.
void CMultimetrN::ToggleAmmeter()
{
    const bool wasOn = IsShown(ammeter);
    if (wasOn) {
        ChannelOff(ammeter);
    } else {
        if (!StartPart(ammeter)) {
            SendMessageToFrame(CMD_OFF, PART_AMMETER);
            return;
        }
        SendPollPeriod();
        SendMessageToFrame(CMD_SET_RANGE_I, m_nRangeI);
    }
    SendMessageToFrame(wasOn ? CMD_OFF : CMD_ON, PART_AMMETER);
    // The frequency meter follows the current while it is the only channel on.
    if (!wasOn) {
        if (!m_bVoltOn)
            m_nFreqSource = 1;
        SendMessageToFrame(CMD_ON, PART_FREQ_I);
    } else if (m_bVoltOn) {
        // With the voltmeter off too, there is no channel to move to and the source stays as it
        // was.
        m_nFreqSource = 0;
        SendMessageToFrame(CMD_ON, PART_FREQ_U);
    }
    // The enabled state of the indicator records whether the part is on; the next toggle decides
    // by it.
    m_pScreenI->setEnabled(!wasOn);
    m_pScreenI->repaint();
    if (!wasOn && m_nACDC == 1)
        SendMessageToFrame(CMD_RESTART_FREQ, 1);
    UpdateData(plat::FALSE);  // the source radio follows
}

void CMultimetrN::ToggleFreqMeter()
{
    const bool wasOn = IsShown(freqMeter);
    if (wasOn) {
        PartOff(freqMeter);
    } else {
        // Only switching on is refused in DC. Switching off must still work, since OnAC_DC turns
        // the meter off after m_nACDC has become 1.
        if (m_nACDC == 1)
            return;  // no frequency in DC
        if (!StartPart(freqMeter))
            return;
        SendPollPeriod();
        // A frequency can be measured only on a channel that is running, so its voltmeter or
        // ammeter is started if needed.
        SwitchOnMeasuredChannel();
    }
    EndSwitch(freqMeter, wasOn, FreqPart());
}

void CMultimetrN::OnTimer(plat::UINT_PTR id)
{
    OnTimerOfParts(id, IDC_ACTIVITY, GetkoefMetrLimit(m_nTizmIndex));
}

plat::LRESULT CMultimetrN::OnMultimetrN(WPARAM code, LPARAM value)
{
    if (code == CMD_OVERLOAD) {
        // The overload message brings no reading. Any value under -5000 serves as the mark that
        // SetNewU interprets by the coupling.
        m_dU = -9999;
        SetNewU();
        UpdateData(plat::FALSE);
    } else {
        OnMeterUpdate(code, value);
    }
    return 0;
}

void CMultimetrN::SetNewU()
{
    // Only the top is limited here; a lower limit of -5000 would wipe out the -9999 mark tested
    // next.
    m_dU = std::min(m_dU, 5000.0);
    const bool overload = m_dU < -5000;
    if (overload && m_nACDC == 1) {
        // The frame's mark of a reversed polarity.
        m_dU = 0;
        if (m_bVoltOn) {
            ShowDlgItem(IDC_POLARITY, true);
            m_pScreenU->SetValue(0, false);
            m_pScreenU->SetText(QStringLiteral("---------------"), true);
            // Leaving here keeps the mark away from automatic ranging and leaves the dashes on the
            // indicator.
            return;
        }
    }
    if (m_dU > -0.0001 || m_nACDC == 0)
        ShowDlgItem(IDC_POLARITY, false);
    // In AC the mark is the input's overload, which the indicator shows as such.
    m_pScreenU->SetOverload(overload && m_nACDC == 0 ? 1 : 0, false);
    // FollowAutoRange updates the working range and the count in place. The new scale is applied
    // before SetValue, so the reading is shown against the range it led to.
    if (m_nRangeU == 0 && FollowAutoRange(m_dU, m_nRangeUWork, m_nAutoCount))
        ChangePredel_U();
    m_pScreenU->SetValue(m_dU, false);
    m_pScreenU->SetText(ConverDtoStrU(), true);
    m_sKU = Debug(m_dKU);
}

void CMultimetrN::SetNewI()
{
    // Unlike the voltage, the current has no special mark: -9999 simply becomes -5000.
    m_dI = std::clamp(m_dI, -5000.0, 5000.0);
    m_pScreenI->SetValue(m_dI, false);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    m_sKI = Debug(m_dKI);
}

void CMultimetrN::SetNewF_U()
{
    m_dF_U = std::clamp(m_dF_U, -double(m_pSetup->m_dLFreqMin), 2 * double(m_pSetup->m_dLFreqMax));
    m_pScreenF->SetValue(m_dF_U, false);
    m_pScreenF->SetText(ConverDtoStrF(), true);
    m_sKF = Debug(m_dKF);
}

void CMultimetrN::SetNewF_I()
{
    m_dF_I = std::clamp(m_dF_I, -double(m_pSetup->m_dLFreqMin), 2 * double(m_pSetup->m_dLFreqMax));
    m_pScreenF->SetValue(m_dF_I, false);
    // ConverDtoStrF reads only m_dF_U, so the current channel's frequency has to be copied there
    // before the text is made.
    m_dF_U = m_dF_I;
    m_pScreenF->SetText(ConverDtoStrF(), true);
    m_sKF = Debug(m_dKF);
}

// The range must be 1 to 4, as it is not checked here. Range 2 in volts gives "3 В", range 1 in
// unit 3 gives "-8 дБм". Units 1 and 2 share the suffix дБн but have different numbers.
QString CMultimetrN::RangeLabel(int range) const
{
    const RangeCell& cell = kRanges[range - 1][std::clamp(m_nUnits, 0, 3)];
    const char* unit = m_nUnits == 3 ? " дБм" : m_nUnits != 0 ? " дБн" : range == 1 ? " мВ" : " В";
    return QString::number(cell.label) + QString::fromUtf8(unit);
}

void CMultimetrN::ChangePredel_U()
{
    // Range 0, Auto, has no row in the table; callers must first turn it into a working range.
    if (m_nRangeUWork < 1 || m_nRangeUWork > 4)
        return;
    const RangeCell& cell = kRanges[m_nRangeUWork - 1][std::clamp(m_nUnits, 0, 3)];
    m_pScreenU->SetRange(cell.maximum, cell.factor, false);
    m_pScreenU->SetLabel(RangeLabel(m_nRangeUWork), true);
    SendMessageToFrame(CMD_SET_RANGE_U, m_nRangeUWork);
    // Rebuilt after SetRange because the low limit, and with it the mark and the background,
    // depends on the new scale.
    m_pScreenU->SetText(ConverDtoStrU(), true);
}

void CMultimetrN::SetWindowText_()
{
    for (int range = 1; range <= 4; ++range)
        SetDlgItemText(kRangeButtons[range - 1], instr::UnitsInLanguage(RangeLabel(range)));
}

void CMultimetrN::OnV()
{
    UpdateData(plat::TRUE);
    // Auto starts on the highest range, 300 V, and SetNewU steps it from there as readings arrive.
    m_nRangeUWork = m_nRangeU == 0 ? 4 : m_nRangeU;
    ChangePredel_U();
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnA()
{
    UpdateData(plat::TRUE);
    ShowCurrentRange(m_nRangeI);
    SendMessageToFrame(CMD_SET_RANGE_I, m_nRangeI);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnDC_V_dB()
{
    UpdateData(plat::TRUE);
    // A negative value has no decibel equivalent.
    if (m_dU < 0)
        m_dU = 0;
    SetWindowText_();
    // The full scale differs slightly between units, so the range is set again; in Auto this also
    // returns to range 4.
    OnV();
    m_pScreenU->SetText(ConverDtoStrU(), true);
    SendMessageToFrame(CMD_SET_MODE, m_nUnits);
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnAC_DC()
{
    // Taken before UpdateData overwrites it. A click on the coupling already chosen only refreshes
    // the texts and sends no command.
    const int before = m_nACDC;
    UpdateData(plat::TRUE);
    m_pScreenU->SetText(ConverDtoStrU(), true);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    m_pScreenF->SetText(ConverDtoStrF(), true);
    if (m_nACDC != before) {
        if (m_nACDC == 1) {
            if (m_bFreqOn)
                SwitchPart(ID_FREQMETER, 0);
            SendMessageToFrame(CMD_ON, FreqPart());
        }
        SendMessageToFrame(CMD_RESTART_FREQ, m_nACDC);
    }
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnUI()
{
    const int before = m_nFreqSource;
    UpdateData(plat::TRUE);
    if (m_nFreqSource == 1 && !m_bAmpOn && m_bVoltOn)
        m_nFreqSource = 0;
    else if (m_nFreqSource == 0 && !m_bVoltOn && m_bAmpOn)
        m_nFreqSource = 1;
    if (m_nFreqSource != before) {
        SendMessageToFrame(CMD_SET_FREQ_SOURCE, m_nFreqSource);
        SwitchFreqMeterAgain();
    }
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnBnClicked_Tizm()
{
    UpdateData(plat::TRUE);
    // Stored in the shared setup before the restart, so that the parts come up again with the new
    // period.
    m_pSetup->m_nTizm[1] = static_cast<int32_t>(GetkoefMetrLimit(m_nTizmIndex));
    RestartParts();
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnBnClicked_Filtr()
{
    UpdateData(plat::TRUE);
    // The first radio, index 0, is filter on and the second is filter off. The parts are restarted
    // after the command.
    if (m_nFilter == 1)
        SendMessageToFrame(CMD_OFF, CMD_OUTPUT_OFF);
    else
        SendMessageToFrame(CMD_ON, CMD_OUTPUT_ON);
    RestartParts();
    UpdateData(plat::FALSE);
}

void CMultimetrN::OnBnClicked_Izm()
{
    UpdateData(plat::TRUE);
    SendMessageToFrame(CMD_ON, m_nMethod == 0 ? PART_PERIOD_OFF : PART_PERIOD_ON);
    RestartParts();
    UpdateData(plat::FALSE);
}

void CMultimetrN::SetWeakBackground(instr::CScreenUR& indicator, bool weak)
{
    // Set without a repaint: the converters run while the argument of SetText is being built, so
    // the redraw that follows shows the new colour.
    const plat::COLORREF colour = weak ? kWeakBack : kGoodBack;
    if (indicator.GetBkColor() != colour)
        indicator.SetBkColor(colour, false);
}

// Besides building the text this updates m_dLowU, m_bWeakU and the background, so it must run
// after each change of reading or scale. It works on a copy, which leaves m_dU as it was received.
QString CMultimetrN::ConverDtoStrU()
{
    double u = m_dU;
    CheckMinMax(u);
    const int units = std::clamp(m_nUnits, 0, 3);
    double v = ConvertVTodB(u, units + 1, units == 3 ? kDbmOhms : kOhms, 1, 400);
    const bool milli = units == 0 && m_nRangeUWork == 1;
    if (milli)
        v *= 1000;
    int decimals = Decimals(m_pSetup->m_nIndicatorDigits[3] + 1, v);
    if (units != 0)
        decimals = std::min(decimals, 2);
    QString text = Number(v, decimals, m_nACDC == 1, m_bSignU != 0);
    // Both limits are in volts and are compared with u, not with the converted v, so they hold in
    // every unit. On the 3 V range the mark appears below 0.3 V, while the frequency is called
    // weak below 1.5 V.
    m_dLowU = 0.1 * ScaleVolts(*m_pScreenU);
    m_bWeakU = 5 * m_dLowU > u ? 1 : 0;
    text += QString::fromUtf8(units == 3 ? " дБм" : units != 0 ? " дБн" : milli ? " мВ" : " В");
    const bool low = u < m_dLowU;
    SetWeakBackground(*m_pScreenU, low);
    return low ? QStringLiteral("И ") + text : text;
}

QString CMultimetrN::ConverDtoStrI()
{
    double i = m_dI;
    CheckMinMax(i);
    const bool milli = m_nRangeI == 1;
    const double v = milli ? i * 1000 : i;
    QString text = Number(v, Decimals(m_pSetup->m_nIndicatorDigits[3], v), m_nACDC == 1, m_bSignI != 0);
    text += milli ? QStringLiteral(" мА") : QStringLiteral(" А");
    m_dLowI = 0.1 * ScaleVolts(*m_pScreenI);
    // The current needs three times its low limit for a good frequency: on a 1 A scale the limit
    // is 0.1 A and the frequency is weak below 0.3 A.
    m_bWeakI = 3 * m_dLowI > i ? 1 : 0;
    const bool low = i < m_dLowI;
    SetWeakBackground(*m_pScreenI, low);
    return low ? QStringLiteral("И ") + text : text;
}

QString CMultimetrN::ConverDtoStrF()
{
    if (m_nACDC == 1)
        return QStringLiteral("=");
    double f = m_dF_U;
    CheckMinMax(f);
    const QString text = Number(f, Decimals(m_pSetup->m_nIndicatorDigits[1], f), false, true)
                         + QStringLiteral(" Гц");
    // These flags date from the last voltage or current text, so a weak input marks the frequency
    // even if the frequency itself is within range.
    const bool weak = m_nFreqSource == 1 ? m_bWeakI : m_bWeakU;
    SetWeakBackground(*m_pScreenF, weak);
    return weak ? QStringLiteral("И ") + text : text;
}



void CMultimetrN::CopyIn(const instr::HostHandOver&)
{
    halvorsk::tagLMULT_W& record = m_pVirtualPribor->m_LMult;
    CopyScanFlags(record.m_bScan);
    // One coupling serves both channels: DC in either field selects DC for both, and CopyBack
    // writes the same value to both fields.
    m_nACDC = record.m_nKindU || record.m_nKindI ? 1 : 0;
    m_nFilter = record.m_nAux1 ? 1 : 0;
    m_nMethod = record.m_nAux2 ? 1 : 0;
    m_bSignU = record.m_nStatusU;
    m_bSignI = record.m_nStatusI;
    record.m_nModeU = OpeningDisplayMode();
}

// Returns the coupling, filter and method the user may have changed. The polarity flags are only
// read from the record and are not written back.
void CMultimetrN::CopyBack()
{
    halvorsk::tagLMULT_W& record = m_pVirtualPribor->m_LMult;
    record.m_nKindU = m_nACDC;
    record.m_nKindI = m_nACDC;
    record.m_nAux1 = m_nFilter == 1 ? 1 : 0;
    record.m_nAux2 = m_nMethod == 1 ? 1 : 0;
}

}  // namespace jovastrel

ZEMIL_INSTRUMENT_EXPORTS(jovastrel::CMultimetrN)
