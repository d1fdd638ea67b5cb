// CMultimetr: switching, polling, ranges, units and readings of the HF multimeter.
#include "Multimetr.h"

#include "CommandValue.h"
#include "MultimetrIds.h"

#include "MeasurementHelpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace irsellane {

using namespace halvorsk;
using plat::LPARAM;
using plat::WPARAM;

namespace {

// Runs the HF multimeter window, with its voltage, current and frequency indicators. Clicks arrive
// in OnCommand, where the radio handlers read the controls into members, set the indicator's range
// and tell the frame. Readings go through the SetNew methods, which clamp them and redraw value
// and text. The ConverDtoStr methods build the text and also judge whether a reading is under
// range. They share state: the voltage and current conversions set the low flags that the
// frequency conversion reads, so those two must run first.
const instr::InstrumentClass kClass = {IDD_MULTIMETR, "Irsellane.dll", "CMultimetr", UM_HFMULT, UM_HFMULT_UPDATE};

// Voltage range radios in index order, and the buttons whose captions follow the unit.
const int kRangeRadios[6] = {IDC_RANGE_U, IDC_RANGE_10MV, IDC_RANGE_100MV, IDC_RANGE_1V, IDC_RANGE_10V, IDC_RANGE_100V};
// This list and the current and time lists below just tell which group a clicked id belongs to.
// The chosen index comes from the radio exchange.
const int kUnitRadios[4] = {IDC_UNIT, IDC_UNIT_DBV, IDC_UNIT_DBN, IDC_UNIT_DBM};
const int kCurrentRadios[3] = {IDC_RANGE_I, IDC_RANGE_100MA, IDC_RANGE_1A};
const int kTimeRadios[4] = {IDC_TIZM, IDC_TIZM_05, IDC_TIZM_1, IDC_TIZM_2};

// range * scale is the full scale in the reading's own unit: 10 * 0.001 = 0.01 V for 10 мВ.
struct RangeRow {
    const char* number;
    const char* unit;
    double range;
    double scale;
};

// Indicator label, range and scale by actual range 1..5 and unit.
const RangeRow kRangeTable[5][4] = {
    {{"10", " мВ", 10, 0.001}, {"-40", " дБн", 10, 0.001}, {"-37", " дБн", 11, 0.001}, {"-29", " дБм", 9.717, 0.001}},
    {{"100", " мВ", 100, 0.001}, {"-20", " дБн", 100, 0.001}, {"-18", " дБн", 97.567, 0.001}, {"-9", " дБм", 97.17, 0.001}},
    {{"1", " В", 1, 1}, {"0", " дБн", 1, 1}, {"2", " дБн", 0.976, 1}, {"11", " дБм", 0.9717, 1}},
    {{"10", " В", 10, 1}, {"20", " дБн", 10, 1}, {"22", " дБн", 9.757, 1}, {"31", " дБм", 9.717, 1}},
    {{"100", " В", 100, 1}, {"40", " дБн", 100, 1}, {"42", " дБн", 97.567, 1}, {"51", " дБм", 97.17, 1}},
};

// Range-button captions by unit, for the buttons 10 мВ, 100 мВ, 1 В, 10 В, 100 В.
const char* const kButtonCaptions[5][4] = {
    {"10 мВ", "-40 дБн", "-38 дБн", "-29 дБм"},
    {"100 мВ", "-20 дБн", "-18 дБн", "-9 дБм"},
    {"1 В", "0 дБн", "2 дБн", "11 дБм"},
    {"10 В", "20 дБн", "22 дБн", "31 дБм"},
    {"100 В", "40 дБн", "42 дБн", "51 дБм"},
};

// The floor of a дБн reading by actual range (range 1 has none).
const double kDbnFloor[6] = {0, -1e300, -58, -38, -18, 2};

// The helper returns the number of decimals as text; its other two results are not needed here.
// Decibel readings are held to two decimals, so 4 becomes 2.
int Decimals(int digits, double value, bool decibel)
{
    std::string text;
    double rounded = 0;
    int n = std::atoi(PrepareForIndicator(text, digits, value, rounded).c_str());
    return decibel ? std::min(n, 2) : n;
}

// Pads to seven characters so that short numbers stay right-aligned: 12.5 with two decimals gives
// two spaces and 12.50.
QString Number(double value, int decimals)
{
    return QString::fromStdString(plat::Format("%7.*f", decimals, value));
}

}  // namespace

CMultimetr::CMultimetr(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                       instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CMultimeterWnd(kClass, frame, setup, pribor, selv, msec)
{
    // The base class works on these members through their addresses. The lists run in the order
    // voltage, current, frequency, so an entry's place ties flag, indicator, control id and copy
    // command together.
    BindParts({{&m_bOnU, &m_bOnI, &m_bOnF, &m_bOnF2},
               {&m_pScreenU, &m_pScreenI, &m_pScreenF},
               {IDC_SCREEN_U, IDC_SCREEN_I, IDC_SCREEN_F},
               {ID_COPY_U, ID_COPY_I, ID_COPY_F},
               IDR_MENU,
               m_nTimer, &m_nSpinner, &m_nFreqChannel, &m_bRestart,
               {&m_dU, &m_dI, &m_dF, &m_dF_I},
               2});
}

// Passes null for the shared records, so Create on such a window returns 0.
CMultimetr::CMultimetr(QWidget* parent) : CMultimetr(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CMultimetr::Create()
{
    if (!m_pSetup)
        return 0;  // a window made without the shared records cannot run
    // A negative stored value must not reach the indicators, so the window starts from 0 in its
    // place.
    m_dU = std::max(m_dU, 0.0);
    m_dI = std::max(m_dI, 0.0);
    m_dF = std::max(m_dF, 0.0);
    m_dF_I = std::max(m_dF_I, 0.0);
    // Turns the stored measuring time back into a radio index, the reverse of OnBnClicked_Tizm;
    // both use slot 2.
    m_nTizmIndex = GetiT(m_pSetup->m_nTizm[2]);
    return instr::CInstrumentWnd::Create();
}

void CMultimetr::AfterCreate()
{
    EnableDlgItem(IDC_RANGE_I, false);
    SwitchPartsAgain();
    EnablePribors();
}

plat::BOOL CMultimetr::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    // The factor divides the under-range threshold, so 1.3 lets smaller voltages count as in range
    // than 1.1 does.
    const double factor = m_pSetup->m_bNewHF25 ? 1.3 : 1.1;
    SetupIndicator(*m_pScreenU, factor, 100, 1);
    SetupIndicator(*m_pScreenI, 1.1, 1, 1);
    SetupIndicator(*m_pScreenF, 1.1, m_pSetup->m_dHMultFreqMax / 1000, 1000);
    m_pScreenF->SetLabel(QStringLiteral("2.5 МГц"), false);
    // The indicators must be set up before this, since the conversions use their range, scale and
    // overload factor. Voltage and current come before frequency, which reads the low flags they
    // set.
    m_pScreenU->SetText(ConverDtoStrU(), true);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    m_pScreenF->SetText(ConverDtoStrF(), true);
    // OnV and OnA apply the selected ranges and also post them, so opening the window tells the
    // frame both ranges.
    OnV();
    OnA();
    if (m_pSetup->m_nDebugOption) {
        for (int id : {IDC_DEBUG_3, IDC_DEBUG_4, IDC_DEBUG_1, IDC_DEBUG_2, IDC_VKU_LABEL, IDC_KF_LABEL, IDC_KI_LABEL})
            ShowDlgItem(id, true);
    }
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

void CMultimetr::DoDataExchange(plat::CDataExchange* pDX)
{
    // DDX_Radio maps the group that begins at the given id to an index from 0. For the voltage
    // group 0 is automatic ranging and 1 to 5 are the fixed ranges.
    plat::DDX_Radio(pDX, IDC_RANGE_U, m_nRangeU);
    plat::DDX_Radio(pDX, IDC_RANGE_I, m_nRangeI);
    plat::DDX_Radio(pDX, IDC_UNIT, m_nUnit);
    plat::DDX_Radio(pDX, IDC_CHANNEL, m_nFreqChannel);
    plat::DDX_Radio(pDX, IDC_TIZM, m_nTizmIndex);
    // The order of the ids matters: strings 0 and 1 are filled by SetNewU, string 2 by SetNewF_U
    // and string 3 by SetNewI.
    const int debugIds[4] = {IDC_DEBUG_3, IDC_DEBUG_4, IDC_DEBUG_1, IDC_DEBUG_2};
    for (int i = 0; i < 4; ++i)
        plat::DDX_Text(pDX, debugIds[i], m_strDebug[i]);
}

plat::BOOL CMultimetr::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        if (std::find(std::begin(kUnitRadios), std::end(kUnitRadios), id) != std::end(kUnitRadios))
            return OnDC_V_dB(), plat::TRUE;
        if (std::find(std::begin(kRangeRadios), std::end(kRangeRadios), id) != std::end(kRangeRadios))
            return OnV(), plat::TRUE;
        if (std::find(std::begin(kCurrentRadios), std::end(kCurrentRadios), id) != std::end(kCurrentRadios))
            return OnA(), plat::TRUE;
        if (std::find(std::begin(kTimeRadios), std::end(kTimeRadios), id) != std::end(kTimeRadios))
            return OnBnClicked_Tizm(), plat::TRUE;
        switch (id) {
        case IDC_CHANNEL:
        case IDC_CHANNEL_I:
            OnUI();
            return plat::TRUE;
        case IDC_SAVE:
            OnButtonSave();
            return plat::TRUE;
        default:
            // Ids outside the radio groups are offered to the shared meter commands first; what
            // they refuse goes on to the base class with the other notifications.
            if (OnMeterCommand(id, lParam))
                return plat::TRUE;
            break;
        }
    }
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CMultimetr::ToggleVoltmeter()
{
    const bool wasOn = IsShown(voltmeter);
    // The state is taken before anything is switched, because EndSwitch needs to know which way
    // the part went.
    if (wasOn) {
        ChannelOff(voltmeter);
    } else {
        // A part that fails to start is reported as off and EndSwitch is skipped, as nothing was
        // switched.
        if (!StartPart(voltmeter)) {
            SendMessageToFrame(CMD_OFF, PART_VOLTMETER);
            return;
        }
        SendMessageToFrame(CMD_ON, PART_VOLTMETER);
        SendPollPeriod();
        // Sends the actual range, not the radio's index, because index 0 stands for automatic
        // ranging.
        SendMessageToFrame(CMD_SET_RANGE_U, m_nActualRangeU);
    }
    EndSwitch(voltmeter, wasOn, PART_VOLTMETER);
}

void CMultimetr::ToggleAmmeter()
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
    EndSwitch(ammeter, wasOn, PART_AMMETER);
}

void CMultimetr::ToggleFreqMeter()
{
    const bool wasOn = IsShown(freqMeter);
    if (wasOn) {
        PartOff(freqMeter);
    } else {
        // Either channel may be the measured one, so a failed start reports both frequency parts
        // as off.
        if (!StartPart(freqMeter)) {
            SendMessageToFrame(CMD_OFF, PART_FREQ_U);
            SendMessageToFrame(CMD_OFF, PART_FREQ_I);
            return;
        }
        SendPollPeriod();
        SwitchOnMeasuredChannel();
    }
    EndSwitch(freqMeter, wasOn, FreqPart());
}

void CMultimetr::OnTimer(plat::UINT_PTR id)
{
    OnTimerOfParts(id, IDC_SPINNER, 0);
}

plat::LRESULT CMultimetr::OnUpdate(WPARAM code, LPARAM value)
{
    OnMeterUpdate(code, value);
    return 0;
}

void CMultimetr::SetNewU()
{
    // Volts cannot be negative here, while in the decibel units a value below 0 is let through.
    const double floor = m_nUnit == 0 ? 0.0 : -5000.0;
    m_dU = std::clamp(m_dU, floor, 5000.0);
    // Automatic ranging comes before the value is drawn, so the indicator shows it on the new
    // range. With a fixed range the second test is not reached and the range stays.
    if (m_nRangeU == 0 && FollowAutoRange(m_dU, m_nActualRangeU, m_nAutoCount))
        ChangePredel_U();
    m_pScreenU->SetValue(m_dU, false);
    m_pScreenU->SetText(ConverDtoStrU(), true);
    m_strDebug[0] = QString::fromStdString(plat::Format("%0.7f", m_dDebug[0]));
    m_strDebug[1] = QString::fromStdString(plat::Format("%0.7f", m_dDebug[1]));
}

// A current is a magnitude: one below 0 is the host's mark of no value, shown as 0, as the
// window's creation makes it, never the mark scaled to milliamperes.
void CMultimetr::SetNewI()
{
    m_dI = std::clamp(m_dI, 0.0, 5000.0);
    m_pScreenI->SetValue(m_dI, false);
    m_pScreenI->SetText(ConverDtoStrI(), true);
    m_strDebug[3] = QString::fromStdString(plat::Format("%10.7f", m_dDebug[2]));
}

void CMultimetr::SetNewF_U()
{
    // The casts make the negation and the doubling happen in double. With a maximum of 2500000 the
    // upper limit is 5000000.
    m_dF = std::clamp(m_dF, -double(m_pSetup->m_dHMultFreqMin), 2 * double(m_pSetup->m_dHMultFreqMax));
    m_pScreenF->SetValue(m_dF, false);
    m_pScreenF->SetText(ConverDtoStrF(), true);
    m_strDebug[2] = QString::fromStdString(plat::Format("%10.7f", m_dDebug[3]));
}

void CMultimetr::SetNewF_I()
{
    m_dF_I = std::clamp(m_dF_I, -double(m_pSetup->m_dHMultFreqMin), 2 * double(m_pSetup->m_dHMultFreqMax));
    // The indicator and ConverDtoStrF work from m_dF, so the current channel's frequency is copied
    // there and replaces the voltage channel's.
    m_dF = m_dF_I;
    m_pScreenF->SetValue(m_dF, false);
    m_pScreenF->SetText(ConverDtoStrF(), true);
}

void CMultimetr::OnV()
{
    UpdateData(plat::TRUE);
    // Automatic ranging starts from the widest range, 100 В, and SetNewU may then move it.
    m_nActualRangeU = m_nRangeU == 0 ? 5 : m_nRangeU;
    ChangePredel_U();
    UpdateData(plat::FALSE);
}

void CMultimetr::ChangePredel_U()
{
    // Range 0 has no table row; it is turned into 5 here, so the message below carries 5. Values
    // outside 0 to 5 change and send nothing.
    if (m_nActualRangeU == 0) {
        m_pScreenU->SetRange(-1, 1, true);
        m_nActualRangeU = 5;
    } else if (m_nActualRangeU >= 1 && m_nActualRangeU <= 5) {
        // Rows start at range 1, hence the minus one: range 2 in unit 0 gives 100 мВ. The clamp
        // keeps an unset unit, -1, inside the row.
        const RangeRow& row = kRangeTable[m_nActualRangeU - 1][std::clamp(m_nUnit, 0, 3)];
        SetMV(row.range, row.scale, QString::fromUtf8(row.number) + QString::fromUtf8(row.unit));
    }
    if (m_nActualRangeU >= 0 && m_nActualRangeU <= 5) {
        SendMessageToFrame(CMD_SET_RANGE_U, m_nActualRangeU);
        m_pScreenU->SetText(ConverDtoStrU(), true);
    }
}

void CMultimetr::SetMV(double range, double scale, const QString& label)
{
    m_pScreenU->SetRange(range, scale, false);
    m_pScreenU->SetLabel(label, true);
}

void CMultimetr::SetWindowText_()
{
    const int unit = std::clamp(m_nUnit, 0, 3);
    // Caption i belongs to radio i + 1, since radio 0 is automatic ranging. In unit 3 the 1 В
    // button reads 11 дБм.
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(kRangeRadios[i + 1], instr::UnitsInLanguage(QString::fromUtf8(kButtonCaptions[i][unit])));
}

void CMultimetr::OnDC_V_dB()
{
    // The unit must be read first: the captions, the range label set by OnV and the text all
    // depend on it.
    UpdateData(plat::TRUE);
    aaa();
    SetWindowText_();
    OnV();
    m_pScreenU->SetText(ConverDtoStrU(), true);
    SendMessageToFrame(CMD_SET_MODE, m_nUnit);
    UpdateData(plat::FALSE);
}

void CMultimetr::aaa()
{
    // A value below 0 may have been accepted under a decibel unit; it is cleared before the
    // reading is shown in the newly chosen one.
    if (m_dU < 0)
        m_dU = 0;
}

void CMultimetr::OnA()
{
    UpdateData(plat::TRUE);
    m_nActualRangeI = m_nRangeI;
    // With no radio chosen the index is -1, and then neither the indicator nor the frame is
    // touched.
    if (m_nRangeI >= 0 && m_nRangeI <= 2) {
        ShowCurrentRange(m_nRangeI);
        SendMessageToFrame(CMD_SET_RANGE_I, m_nRangeI);
        m_pScreenI->SetText(ConverDtoStrI(), true);
    }
    UpdateData(plat::FALSE);
}

void CMultimetr::OnUI()
{
    UpdateData(plat::TRUE);
    // The frame learns the new source before the frequency meter is switched again, so that it
    // restarts on the chosen channel.
    SendMessageToFrame(CMD_SET_FREQ_SOURCE, m_nFreqChannel);
    SwitchFreqMeterAgain();
    UpdateData(plat::FALSE);
}

void CMultimetr::OnBnClicked_Tizm()
{
    UpdateData(plat::TRUE);
    // The new time is stored in the shared setup before the restart, so the parts start again with
    // it.
    m_pSetup->m_nTizm[2] = static_cast<int32_t>(GetkoefMetrLimit(m_nTizmIndex));
    RestartParts();
    UpdateData(plat::FALSE);
}

void CMultimetr::SetUnderRangeColour(instr::CScreenUR& indicator, bool under)
{
    const plat::COLORREF colour = under ? instr::kUnderRangeText : instr::kIndicatorText;
    if (indicator.GetTextColor() != colour)
        indicator.SetTextColor(colour, false);
}

QString CMultimetr::ConverDtoStrU()
{
    double u = m_dU;
    CheckMinMax(u);
    const int unit = std::clamp(m_nUnit, 0, 3);
    // The conversion counts units from 1, so the radio index is raised by one.
    double r = ConvertVTodB(u, unit + 1, 75, 1, 400);
    // In unit 2 the reading is held at the range's floor: on range 3 a result of -45 is shown as
    // -38.
    if (unit == 2 && m_nActualRangeU >= 1 && m_nActualRangeU <= 5)
        r = std::max(r, kDbnFloor[m_nActualRangeU]);
    const bool milli = unit == 0 && (m_nActualRangeU == 1 || m_nActualRangeU == 2);
    if (milli)
        r *= 1000;
    QString text = Number(r, Decimals(m_pSetup->m_nIndicatorDigits[3], r, unit != 0));
    text += unit == 3 ? " дБм" : unit != 0 ? " дБн" : milli ? " мВ" : " В";
    // The threshold is a tenth of full scale divided by the overload factor: for 100 мВ and 1.1 it
    // is 0.001 * 0.1 * 100 / 1.1 = 0.0091 V. It is compared with u, the value before conversion,
    // so the chosen unit does not affect the mark.
    m_dThresholdU = m_pScreenU->m_dScale * 0.1 * m_pScreenU->m_dRange / m_pScreenU->m_dOverloadFactor;
    // The low flag is set below five times the threshold, so a frequency can be marked while the
    // voltage itself is not.
    m_bLowU = 5 * m_dThresholdU > u ? 1 : 0;
    const bool under = m_dThresholdU > u;
    SetUnderRangeColour(*m_pScreenU, under);
    return under ? QStringLiteral("И ") + text : text;
}

QString CMultimetr::ConverDtoStrI()
{
    double i = m_dI;
    CheckMinMax(i);
    double r = m_nRangeI == 1 ? i * 1000 : i;
    QString text = Number(r, Decimals(m_pSetup->m_nIndicatorDigits[3], r, false));
    text += m_nRangeI == 1 ? " мА" : " А";
    m_dThresholdI = m_pScreenI->m_dScale * 0.1 * m_pScreenI->m_dRange / m_pScreenI->m_dOverloadFactor;
    // For current the low flag is set below three times the threshold, not five.
    m_bLowI = 3 * m_dThresholdI > i ? 1 : 0;
    const bool under = m_dThresholdI > i;
    SetUnderRangeColour(*m_pScreenI, under);
    return under ? QStringLiteral("И ") + text : text;
}

QString CMultimetr::ConverDtoStrF()
{
    double f = m_dF;
    CheckMinMax(f);
    // A frequency has no threshold of its own; it is marked when the signal of the selected
    // channel was low at its last conversion.
    const bool low = m_nFreqChannel == 1 ? m_bLowI : m_bLowU;
    SetUnderRangeColour(*m_pScreenF, low);
    const QString text = Number(f, Decimals(m_pSetup->m_nIndicatorDigits[2], f, false)) + " Гц";
    return low ? QStringLiteral("И ") + text : text;
}



void CMultimetr::OnButtonSave()
{
    // Appends the three texts as the indicators show them, marks included. If this file cannot be
    // opened, the numeric one is not written either.
    if (FILE* f = std::fopen("MultimetrHF.txt", "a")) {
        // The texts in the code page the files have always had.
        const std::string line = plat::Format("%s, %s, %s\n", m_pScreenF->GetText().toStdString().c_str(),
                                              m_pScreenU->GetText().toStdString().c_str(),
                                              m_pScreenI->GetText().toStdString().c_str());
        std::fputs(plat::ToCp1251(line).c_str(), f);
        std::fclose(f);
    } else {
        return;
    }
    if (FILE* f = std::fopen("MultimetrHF_Digital.txt", "a")) {
        // The plain numbers are in a different order from the text line: both frequencies, then
        // voltage and current, without range scaling.
        std::fputs(plat::Format("%0.2f, %0.2f, %0.5f, %0.5f\n", m_dF, m_dF_I, m_dU, m_dI).c_str(), f);
        std::fclose(f);
    }
}

// The hand-over argument is not used; the scan flags and display mode go straight into the shared
// HF multimeter record.
void CMultimetr::CopyIn(const instr::HostHandOver&)
{
    halvorsk::tagHMULT_W& record = m_pVirtualPribor->m_HMult;
    CopyScanFlags(record.m_bScan);
    record.m_nModeU = OpeningDisplayMode();
}

}  // namespace irsellane

ZEMIL_INSTRUMENT_EXPORTS(irsellane::CMultimetr)
