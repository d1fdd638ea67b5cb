// CPageProv81: the two thresholds, the trip search on D1 and the question at every step.
#include "PageProv81.h"

#include "MillivoltCell.h"
#include "PageRecords.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QPalette>

#include <cstdlib>

namespace gorlimb {

namespace {

// Finds two thresholds by raising the LF generator's level tick by tick. ValidateStart picks the
// first threshold, PrepareRun resets the search, SwitchOnInstruments sends the first level, and
// OnTick then leads to SensitivityTick, which watches input D1, or LimitingTick, which asks the
// user. Both finish through StoreThreshold, which fills a row of two cells. m_nThreshold chooses
// the branch and the painted row, m_search holds the level, and m_bBusy is cleared on the paths
// that let the run go on to another tick.
constexpr int kNoReadingTicks = 5;  // limiting readings without a value before the level goes on

CPageProvRule Page81Rule()
{
    return {.timer = CPageTimerRule::MeasureTime(kLfMeter, 0.5), .instruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS}};
}

// 0.1 V a tick, one step back at the first trip, a hundredth a tick after it, five held ticks.
CTripSearchRule Page81SearchRule()
{
    // The divisor applies to the 0.1 V step set in PrepareRun: 0.1 / 10 = 0.01 V after the first
    // trip.
    return {.bEveryOtherTick = false, .dFineDivisor = 10.0, .nHeldTicks = 5, .nCheckedInputs = 1};
}

// The threshold's two result cells, its row of the table.
int FirstCell(int threshold) { return 2 * (threshold - 1); }

}  // namespace

CPageProv81::CPageProv81(CHostConnection* host)
    : CPageProv(IDD, kCells, Page81Rule(), kCells, host), m_search(Page81SearchRule())
{
    setWindowTitle(QStringLiteral("Проверка чувствительности и ограничения"));
}

void CPageProv81::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY, hidden = plat::WS_HIDDEN;
    // The first four edits go row by row, two to a threshold, in the order FirstCell counts them.
    // The fifth is the only one open to typing.
    plat::BuildDialogTemplate(*this, {300, 200, {
        {DialogControl::group, IDC_FRAME, {4, 4, 292, 192}},
        {DialogControl::check, IDC_SENSITIVITY, {12, 14, 120, 10}, "Порог чувствительности"},
        {DialogControl::check, IDC_LIMITING, {12, 28, 120, 10}, "Порог ограничения"},
        {DialogControl::label, plat::IDC_STATIC, {148, 15, 62, 8}, "Частота приема"},
        {DialogControl::edit, IDC_FREQUENCY, {212, 13, 36, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {252, 15, 12, 8}, "Гц"},
        {DialogControl::group, IDC_SEARCHED, {10, 44, 280, 70}},
        {DialogControl::label, plat::IDC_STATIC, {104, 54, 86, 16}, "Uвх. ПРМ, мВ П1/1_П1/2", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {196, 54, 86, 16}, "Uвых УС.ОГР., мВ Гн1_2", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {16, 76, 84, 8}, "Чувствительность"},
        {DialogControl::edit, IDC_FIRST_CELL, {116, 74, 62, 12}, "", nullptr, readOnly},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {208, 74, 62, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {16, 94, 84, 8}, "Ограничение"},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {116, 92, 62, 12}, "", nullptr, readOnly},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {208, 92, 62, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {12, 124, 150, 8}, "В узле ФНЧ введены удлинители"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {166, 122, 40, 12}},
        {DialogControl::label, plat::IDC_STATIC, {210, 124, 12, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {12, 146, 80, 8}, "Состояние входа D1"},
        {DialogControl::frame, IDC_CONTACT, {94, 143, 20, 14}},
        {DialogControl::label, plat::IDC_STATIC, {126, 146, 82, 8}, "Выдаем генератор НЧ"},
        {DialogControl::edit, IDC_LEVEL, {212, 144, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {256, 146, 12, 8}, "мВ"},
        {DialogControl::button, IDC_START_STOP, {12, 174, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 177, 12, 8}, "|"},
        {DialogControl::button, 1176, {120, 174, 40, 14}, "Дальше", nullptr, hidden},
        {DialogControl::button, 1177, {164, 174, 40, 14}, "Назад", nullptr, hidden},
        {DialogControl::button, 1178, {208, 174, 40, 14}, "Записать", nullptr, hidden},
        {DialogControl::button, 1222, {120, 156, 40, 14}, "Да", nullptr, hidden},
        {DialogControl::button, 1223, {164, 156, 40, 14}, "Нет", nullptr, hidden},
    }});
}

plat::BOOL CPageProv81::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = plat::LOWORD(wParam);
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && (id == IDC_SENSITIVITY || id == IDC_LIMITING)) {
        OnThresholdBox();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv81::OnThresholdBox()
{
    UpdateDataGuarded(plat::TRUE);
    // Start stays disabled while neither box is ticked, as there would be no threshold to search.
    EnableDlgItem(IDC_START_STOP, IsDlgButtonChecked(IDC_SENSITIVITY) || IsDlgButtonChecked(IDC_LIMITING));
}

void CPageProv81::OnFirstActivation()
{
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    SetDlgItemText(IDC_FREQUENCY, QStringLiteral("3120"));
    CheckDlgButton(IDC_SENSITIVITY, 1);
    CheckDlgButton(IDC_LIMITING, 1);
    // Called directly so that the Start button agrees with the two boxes just ticked.
    OnThresholdBox();
}

double CPageProv81::PaceMs() { return MeterTimeMs(kLfMeter); }

void CPageProv81::EnableSetup(bool enable)
{
    for (int id : {int(IDC_SENSITIVITY), int(IDC_LIMITING), int(IDC_FREQUENCY)})
        EnableDlgItem(id, enable);
}

bool CPageProv81::ValidateStart()
{
    halvorsk::Wait(0.01);
    // With both boxes ticked sensitivity goes first; MeasureSensitivity moves on to limiting in
    // the same run.
    m_nThreshold = IsDlgButtonChecked(IDC_SENSITIVITY) ? sensitivity : IsDlgButtonChecked(IDC_LIMITING) ? limiting : none;
    if (m_nThreshold == none) {
        ShowMessage(kChooseCheck);
        return false;
    }
    UpdateDataGuarded(plat::TRUE);
    m_dFrequency = std::atof(GetDlgItemText(IDC_FREQUENCY).toStdString().c_str());
    return true;
}

void CPageProv81::PrepareRun()
{
    ShowMessage(m_nThreshold == sensitivity ? kGeneratorPrompt : kOscilloscopePrompt);
    // Only here does the search begin afresh. A run that passes from sensitivity to limiting keeps
    // the level it has reached.
    m_search.Start(0.0, 0.1, 0.0, double(m_pSetup->m_dLGenUMax));
    m_nNoReading = 0;
}

void CPageProv81::SwitchOnInstruments()
{
    const int code = int(Records().MeasureTimeCode(kLfMeter));
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, code);
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 2);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_ON, code);
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFrequency});
    // The level comes from m_search, so PrepareRun must already have started the search.
    SendLevel();
    // Milliseconds divided by 500 make two measuring times in seconds: a pace of 400 ms gives 0.8.
    WaitStillBusy(PaceMs() / 500.0);
}

void CPageProv81::AfterStartWait()
{
    // The run may have ended during the wait; going on would lock the setup controls with no run
    // to release them.
    if (!IsRunning())
        return;
    m_bFirstTick = 1;
    m_contact.setEnabled(true);
    // The boxes must not change during the run, because MeasureSensitivity reads the limiting box
    // again to decide whether to go on.
    EnableSetup(false);
    ShowThreshold(m_nThreshold);
}

void CPageProv81::OnStopRun()
{
    m_bFirstTick = 0;
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    // Cleared before ShowThreshold, since Repaint looks at this member and not at the argument.
    m_nThreshold = none;
    SetDlgItemText(IDC_LEVEL, QString());
    EnableSetup(true);
    ShowThreshold(none);
}

void CPageProv81::ShowThreshold(int threshold)
{
    // The string ids are consecutive: kSearching is the pattern, and kSearching plus the threshold
    // gives the name put into it. With no threshold the caption is empty.
    const std::string caption = threshold == none ? std::string()
                                                  : plat::Format(plat::LoadString(kSearching).c_str(),
                                                                 plat::LoadString(kSearching + unsigned(threshold)).c_str());
    SetDlgItemText(IDC_SEARCHED, QString::fromStdString(caption));
    Repaint();
}

// The threshold searched white on blue, its row of the table.
void CPageProv81::Repaint()
{
    for (int cell = 0; cell < 4; ++cell) {
        QWidget* edit = GetDlgItem(IDC_FIRST_CELL + cell);
        // Integer division gives the row: cells 2 and 3 both give 1, which is limiting's row.
        if (m_nThreshold != none && cell / 2 == m_nThreshold - 1)
            m_colours.Paint(edit, CPointColours::blue, CPointColours::kWhite);
        else
            edit->setPalette(QPalette());
    }
}

void CPageProv81::SendLevel()
{
    // Shown in millivolts but sent in volts: a level of 0.35 appears as 350.
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.0f", m_search.m_dLevel * 1000.0)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_search.m_dLevel});
}

void CPageProv81::OnTick()
{
    uint32_t inputs = 0;
    if (!ReadInputs(inputs))
        return;
    // D1 closed before any level: the contact is wired wrong, the run ends without a word.
    if (m_bFirstTick) {
        // Cleared before the test, so the wiring is checked once a run, and only when it starts
        // with sensitivity.
        m_bFirstTick = 0;
        if (m_nThreshold == sensitivity && !m_search.CheckInitial(inputs)) {
            OnStartStop();
            return;
        }
    }
    // Only the lowest bit, D1, reaches the contact: inputs of 6 show it open, 7 closed.
    m_contact.SetOnOffContact(short(inputs & 1));
    if (m_nThreshold == sensitivity)
        SensitivityTick(inputs);
    else
        LimitingTick();
}

void CPageProv81::SensitivityTick(uint32_t inputs)
{
    switch (m_search.OnTick(m_search.IsTripped(inputs, 1))) {
    case CTripSearch::Action::measure: MeasureSensitivity(); return;
    case CTripSearch::Action::outOfRange:
        OnStartStop();
        ShowMessage(kOverVoltage);
        return;
    case CTripSearch::Action::lowered:
    case CTripSearch::Action::raised: SendLevel(); break;
    case CTripSearch::Action::held:
    case CTripSearch::Action::waited: break;
    }
    // Reached only when the search goes on; the measuring and out-of-range cases return earlier.
    m_bBusy = 0;
}

void CPageProv81::MeasureSensitivity()
{
    double volts = 0.0;
    // The generator's voltage is read first, while the meter is still on it; StoreThreshold then
    // has the meter moved and is skipped if this reading fails.
    if (!ReadLfVoltageSettled(int(Records().MeasureTimeCode(kLfMeter)), PaceMs() / 500.0, volts)
        || !StoreThreshold(FirstCell(sensitivity), volts))
        return;
    if (!IsDlgButtonChecked(IDC_LIMITING)) {
        OnStartStop();
        return;
    }
    // Set before ShowThreshold so that the caption and the painted row change together; the next
    // tick then goes to LimitingTick.
    m_nThreshold = limiting;
    ShowThreshold(limiting);
    AskToMoveMultimeter(kOscilloscopePrompt);
    m_bBusy = 0;
}

// Stores the generator's voltage in the row's first cell, has the meter moved to the limiter and
// stores that reading in the second. False means the run ended or the second reading failed; the
// first cell is then already filled.
bool CPageProv81::StoreThreshold(int firstCell, double generatorVolts)
{
    m_strCell[size_t(firstCell)] = MillivoltCell(generatorVolts);
    // Shown before the prompt, so the user sees the first value while moving the meter.
    UpdateDataGuarded(plat::FALSE);
    AskToMoveMultimeter(kLimiterPrompt);
    double volts = 0.0;
    if (!IsRunning() || !ReadLfVoltageSettled(0, PaceMs() / 500.0, volts))
        return false;
    m_strCell[size_t(firstCell + 1)] = MillivoltCell(volts);
    UpdateDataGuarded(plat::FALSE);
    return true;
}

// The meter starts again once the user has moved it. The host answers a reading with the last
// value its meter measured, and a user who answers the prompt at once after moving the probe
// would get the value measured where the probe stood before; the restart drops that value, so
// the reading after the wait is of where the meter is now.
void CPageProv81::AskToMoveMultimeter(const char* prompt)
{
    ShowMessage(prompt);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
}

void CPageProv81::LimitingTick()
{
    // Asked before the reading and with the level unchanged in between, so the stored voltage is
    // the one the user judged.
    const bool limited = plat::AfxMessageBox(kLimitedQuestion, plat::MB_YESNO) == plat::IDYES;
    double volts = 0.0;
    if (!IsRunning() || !ReadLfVoltageSettled(int(Records().MeasureTimeCode(kLfMeter)), PaceMs() / 500.0, volts))
        return;
    if (volts < 0.0) {
        // A negative voltage means no value. The first four in a row repeat the question at the
        // same level; the fifth resets the count and lets the level rise.
        if (++m_nNoReading < kNoReadingTicks) {
            m_bBusy = 0;
            return;
        }
        m_nNoReading = 0;
    } else {
        m_nNoReading = 0;
        UpdateDataGuarded(plat::FALSE);
        if (limited) {
            // The run is stopped here only after both cells are stored.
            if (StoreThreshold(FirstCell(limiting), volts))
                OnStartStop();
            return;
        }
    }
    // Reached after the answer "no" with a valid reading, or after the fifth missing one. Past the
    // generator's limit the run ends before the message appears.
    if (m_search.StepUp() == CTripSearch::Action::outOfRange) {
        OnStartStop();
        ShowMessage(kOverVoltage);
        return;
    }
    SendLevel();
    m_bBusy = 0;
}

}  // namespace gorlimb
