// CPageProv82: the three steps of the transmitter's output power with their prompts.
#include "PageProv82.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <array>
#include <utility>

namespace wistrop {

namespace {

// Leads the user through three power measurements, one prompt before and one after each.
// m_bPromptPending splits the work over two ticks: the first shows the prompt and lets the
// transmitter settle, the second reads, records and judges. m_nStep selects the prompts, the cells
// and the power range, so it has to stay within 1 to 3 while ticks run. ResetResults brings it to
// 1, EndStep moves it on and ends the run after the last step.
constexpr double kPromptWait = 0.5;  // s
// The power ranges of the steps (W), both ends in tolerance.
constexpr std::array<std::pair<double, double>, CPageProv82::kSteps> kPowerRanges{{{3.0, 3.5}, {2.5, 4.0}, {0.25, 0.4}}};

CPageProvRule Page82Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kSelVMeter, 1.0);
    rule.instruments = {UM_HFMULT};
    return rule;
}

}  // namespace

CPageProv82::CPageProv82(CHostConnection* host) : CPageProv(IDD, kCells, Page82Rule(), kCells, host)
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv82::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::DialogTemplate tmpl{205, 262, {{DialogControl::group, IDC_FRAME, {4, 4, 197, 254}}}};
    const int groups[kSteps] = {1200, 1203, 1205};
    const int inner[kSteps] = {1202, 1204, 1206};
    for (int k = 0; k < kSteps; ++k) {
        const int y = 10 + 76 * k;
        // Four cells per step, in the order RecordStep fills them: k = 2 starts at y = 162 with
        // the ninth cell. A change of this layout has to be made in both places.
        const int cell = IDC_FIRST_CELL + 4 * k;
        static const char* const captions[kSteps] = {"проверка по цепи УПР1", "проверка по цепи УПР2",
                                                     "проверка по цепи УПР3"};
        const plat::DialogItem items[] = {
            {DialogControl::group, groups[k], {10, y, 185, 72}, captions[k]},
            {DialogControl::label, IDC_STATIC, {18, y + 14, 14, 8}, "I"},
            {DialogControl::edit, cell, {34, y + 12, 50, 12}, "", nullptr, readOnly},
            {DialogControl::label, IDC_STATIC, {88, y + 14, 14, 8}, "mA"},
            {DialogControl::label, IDC_STATIC, {18, y + 30, 14, 8}, "U"},
            {DialogControl::edit, cell + 1, {34, y + 28, 50, 12}, "", nullptr, readOnly},
            {DialogControl::label, IDC_STATIC, {88, y + 30, 14, 8}, "В"},
            {DialogControl::group, inner[k], {104, y + 8, 86, 58}, "Расчётные значения"},
            {DialogControl::label, IDC_STATIC, {108, y + 22, 22, 8}, "Pвых"},
            {DialogControl::edit, cell + 2, {108, y + 32, 40, 12}, "", nullptr, readOnly},
            {DialogControl::label, IDC_STATIC, {150, y + 34, 16, 8}, "Вт"},
            {DialogControl::edit, cell + 3, {108, y + 48, 58, 12}, "", nullptr, readOnly},
        };
        tmpl.items.insert(tmpl.items.end(), std::begin(items), std::end(items));
    }
    tmpl.items.push_back({DialogControl::button, IDC_START_STOP, {10, 238, 50, 14}, "Старт"});
    tmpl.items.push_back({DialogControl::label, IDC_SPIN, {66, 241, 20, 8}, "|"});
    plat::BuildDialogTemplate(*this, tmpl);
}

void CPageProv82::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    for (int i = 0; i < kCells; ++i)
        m_strCell[size_t(i)] = "не изм.";
    m_nRetries = 0;
    m_nStep = 1;
    m_bPromptPending = false;
}

void CPageProv82::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 2);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    // Waits two measuring times, 0.5 s for a meter time of 250 ms. The first prompt is armed only
    // if the run is still on afterwards.
    if (WaitStillBusy(MeterTimeMs(kHfMeter) / 500.0))
        m_bPromptPending = true;
}

void CPageProv82::OnStopRun()
{
    m_bPromptPending = false;
    // Step 0 stands for no step. Prompt numbers and cell indices are computed from m_nStep − 1, so
    // ResetResults must run before the next tick.
    m_nStep = 0;
}

void CPageProv82::OnTick()
{
    // Shown only before a step's first reading, as retries come here with m_nRetries above 0. Step
    // 2 gives string 32873 before the reading and 32874 after it.
    if (m_nRetries == 0 && m_bPromptPending)
        plat::AfxMessageBox(kFirstPrompt + 2 * unsigned(m_nStep - 1), plat::MB_OK);
    if (!WaitStillBusy(kPromptWait))
        return;
    UpdateDataGuarded(plat::FALSE);
    // The tick after the prompt lets the transmitter settle.
    if (m_bPromptPending) {
        m_bPromptPending = false;
        m_bBusy = 0;
        return;
    }
    // Set again before reading, so that a retry also passes through a settling tick first; each
    // retry therefore takes two ticks.
    m_bPromptPending = true;
    double current = -9999.0, voltage = -9999.0;
    if (!ReadStep(current, voltage))
        return;
    RecordStep(current, voltage);
    // Either value missing repeats the whole reading. The tenth failure raises the count to 10,
    // which is no longer below kRetries, and the step ends with what it has.
    if ((current < 0.0 || voltage < 0.0) && ++m_nRetries < kRetries) {
        m_bBusy = 0;
        return;
    }
    EndStep();
}

bool CPageProv82::ReadStep(double& current, double& voltage)
{
    const double readSeconds = 2.5 * MeterTimeMs(kHfMeter) / 1000.0;
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, 0);
    if (!WaitStillBusy(readSeconds))
        return false;
    // Taken before the voltage is requested, once the wait for the current is over.
    current = Records().HfCurrent();
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    if (!WaitStillBusy(readSeconds))
        return false;
    voltage = Records().HfVoltage();
    return true;
}

void CPageProv82::RecordStep(double current, double voltage)
{
    // Step 3 starts at index 8 and fills cells 8 to 11.
    const size_t first = size_t(4 * (m_nStep - 1));
    if (current > 0.0)
        m_strCell[first] = plat::Format("%0.3f", current * 1000.0);
    if (voltage > 0.0)
        m_strCell[first + 1] = plat::Format("%0.3f", voltage);
    // The power needs both values and uses amperes, though the cell shows mA: 0.2 A and 15 V give
    // 3.000 W, just inside the first range since its ends count.
    if (current > 0.0 && voltage > 0.0) {
        const double power = voltage * current;
        const auto [low, high] = kPowerRanges[size_t(m_nStep - 1)];
        m_strCell[first + 2] = plat::Format("%0.3f", power);
        m_strCell[first + 3] = power >= low && power <= high ? "в допуске" : "не в допуске";
    }
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv82::EndStep()
{
    m_nRetries = 0;
    plat::AfxMessageBox(kFirstPrompt + 2 * unsigned(m_nStep - 1) + 1, plat::MB_OK);
    ++m_nStep;
    m_bPromptPending = true;
    // There is no range and no cells for a fourth step, so the run has to end here. m_bBusy is
    // cleared before OnStartStop is called.
    if (m_nStep > kSteps) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

}  // namespace wistrop
