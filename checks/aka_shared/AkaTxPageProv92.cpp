// CPageProv92: the variant's start level, the rising level a tick and the contact polled between.
#include "AkaTxPageProv92.h"

#include "CommandList.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace aka::tx {

namespace {

constexpr double kStep = 0.01;      // V a tick and an up-down step
// Ten polls of 0.1 s keep each level for about one second, so the voltage rises by roughly 0.01 V
// a second plus the time of the tick.
constexpr int kContactPolls = 10;   // reads of the input after each step
constexpr double kPollWait = 0.1;   // s
constexpr double kInputWait = 0.001;
constexpr double kStartSettle = 2.0;
// The generator takes the frequency in hundredths of a hertz: 5000 is 50 Hz.
constexpr int kMainsHundredthsHz = 5000;

constexpr unsigned kWrongWiring = 32795;
constexpr unsigned kSwitchCommand = 32857;
constexpr unsigned kContactNeverTaken = 32859;

// The level travels in whole millivolts, rounded: a sum of 0.01 V steps held in a double must
// not lose a millivolt to truncation.
int Millivolts(double volts)
{
    return int(std::lround(volts * 1000.0));
}

}  // namespace

const std::array<CSupplyVariant, 3>& CPageProv92::Variants()
{
    // The order is that of the radio buttons, whose offset from IDC_220V is the index here. Each
    // text must begin with the supply voltage, because TakeVariantOfCell() reads the variant back
    // from those digits. The limits apply to the multimeter's reading, whereas the start level is
    // the generator's.
    static const std::array<CSupplyVariant, 3> variants = {{{220, "220В (148±5)В", 143.0, 153.0, 2.8, 4},
                                                            {110, "110В (77±3)В", 74.0, 80.0, 1.4, 4},
                                                            {24, "24В (16±2)В", 14.0, 18.0, 0.0, 3}}};
    return variants;
}

CPageProv92::CPageProv92(CHostConnection* host)
    : CPageProv(IDD, kCells,
                {.timer = CPageTimerRule::MeasureTime(kLfMeter, 0.5), .instruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS}},
                kCells, host)
{
    // No start wait from the rule; SwitchOnInstruments() ends with its own kStartSettle.
    m_rule.dStartWaitTimes = 0.0;
    m_bPass.fill(1);
    setWindowTitle(QStringLiteral("Напряжения включения команд"));
}

void CPageProv92::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::BuildDialogTemplate(*this, {400, 232, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 224}},
        {DialogControl::custom, IDC_LIST, {12, 14, 200, 188}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 208, 112, 14}, "Инвертировать выделение"},
        {DialogControl::group, 1140, {222, 12, 166, 30}, "Уровень"},
        {DialogControl::radio, IDC_220V, {230, 25, 44, 10}, "220 В", nullptr, plat::WS_GROUP},
        {DialogControl::radio, IDC_110V, {278, 25, 44, 10}, "110 В"},
        {DialogControl::radio, IDC_24V, {326, 25, 44, 10}, "24 В"},
        {DialogControl::combo, IDC_INPUT, {222, 52, 40, 12}, "D1\nD2"},
        {DialogControl::label, IDC_CONTACT, {270, 50, 24, 14}, "contact"},
        {DialogControl::group, 1141, {222, 72, 166, 32}, "НЧ генератор"},
        {DialogControl::edit, IDC_LEVEL, {230, 85, 60, 12}, "", nullptr, readOnly},
        {DialogControl::upDown, IDC_UPDOWN, {292, 85, 10, 12}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, 1142, {306, 87, 12, 8}, "В"},
        {DialogControl::group, 1138, {222, 110, 166, 32}, "НЧ мультиметр"},
        {DialogControl::edit, IDC_READING, {230, 123, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, 1139, {294, 125, 12, 8}, "В"},
        {DialogControl::button, IDC_START_STOP, {222, 206, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {280, 209, 12, 8}, "|"},
        {DialogControl::button, IDC_NEXT, {300, 206, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
    }});
    // The other methods use m_pList without a check, so it has to be set while the dialog is
    // built.
    m_pList = Item<CCommandList>(IDC_LIST);
    // The row texts and colours are looked up through these functions, so a changed cell or flag
    // needs a redraw of its row to show. The highlight depends on both IsRunning() and m_nCommand.
    m_pList->SetRule({.columns = {{"Команда", 70}, {"Напряжение, В", 100, plat::LVCFMT_CENTER}},
                      .rowTexts = [this](int row) {
                          return std::vector<std::string>{plat::Format("ПА%d", row + 1), m_strCell[size_t(row)]};
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nCommand; },
                      .outOfNorm = [this](int row) { return !m_bPass[size_t(row)]; }});
}

// The cells are seen only through the list and the radio buttons.
void CPageProv92::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CPageProv92::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = plat::LOWORD(wParam);
        // The range test and the subtraction rely on the three radio ids being consecutive and in
        // the order of Variants().
        if (id >= IDC_220V && id <= IDC_24V) {
            SetVariant(id - IDC_220V);
            return plat::TRUE;
        }
        if (id == IDC_INVERT) {
            m_pList->Invert();
            return plat::TRUE;
        }
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

// Nothing is sent: the next tick starts from the nudged level.
void CPageProv92::OnDeltaPos(int id, int delta)
{
    if (id != IDC_UPDOWN)
        return;
    // The nudge is held within the generator's limits. Raised by five steps from 2.80 V, m_dLevel
    // becomes 2.85 V; if the contact is still open, the next tick then sets 2.86 V.
    m_dLevel = std::clamp(m_dLevel + delta * kStep, m_pSetup->m_dLGenUMin.Get(), m_pSetup->m_dLGenUMax.Get());
}

void CPageProv92::OnFirstActivation()
{
    PlaceContact();
    // The variant must be known before the loop below, since CheckNorm() judges by the limits of
    // the chosen one.
    TakeVariantOfCell();
    for (int i = 0; i < kMaxCommands; ++i)
        if (!m_strCell[size_t(i)].empty() && m_strCell[size_t(i)][0] != 'T')
            CheckNorm(i, std::atof(m_strCell[size_t(i)].c_str()));
    // The header's command count is capped so that the rows stay within the cells and flags kept
    // for commands.
    m_nCommands = std::min(HeaderReader().Whole(CHeaderField::commandCount), kMaxCommands);
    m_pList->Fill(m_nCommands);
}

void CPageProv92::PlaceContact()
{
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    Item<QComboBox>(IDC_INPUT)->setCurrentIndex(0);
}

// A cell naming none of the supplies takes the 220 V variant.
void CPageProv92::TakeVariantOfCell()
{
    // atoi() reads the leading digits and stops at the first letter: "110В (77±3)В" gives 110 and
    // selects variant 1. SetVariant() then writes the variant's text back, so a cell that names no
    // supply comes to hold the 220 V text.
    const int volts = std::atoi(m_strCell[kVariantCell].c_str());
    int variant = 0;
    for (int v = 0; v < int(Variants().size()); ++v)
        if (Variants()[size_t(v)].nSupplyVolts == volts)
            variant = v;
    SetVariant(variant);
}

void CPageProv92::SetVariant(int variant)
{
    // Takes effect in several places at once: the stored text, the level, the limits used by
    // CheckNorm() and the meter range sent at the start. Going back to the start level also
    // discards any nudge made with the up-down control.
    m_nVariant = variant;
    const CSupplyVariant& chosen = Variants()[size_t(variant)];
    m_strCell[kVariantCell] = chosen.text;
    m_dLevel = chosen.dStartLevel;
    for (int id = IDC_220V; id <= IDC_24V; ++id)
        CheckDlgButton(id, id - IDC_220V == variant);
}

void CPageProv92::CheckNorm(int command, double volts)
{
    const CSupplyVariant& variant = Variants()[size_t(m_nVariant)];
    // Both ends count as passed. For the 110 V supply 74.0 passes and 73.9 fails.
    m_bPass[size_t(command)] = volts >= variant.dMin && volts <= variant.dMax;
}

bool CPageProv92::ValidateStart()
{
    // With no command ticked the run is refused. Otherwise m_nCommand becomes the first ticked
    // row.
    if (!m_pList->FirstTicked(m_nCommand))
        return false;
    m_pList->EnsureVisible(m_nCommand);
    // The input is fixed for the whole run here; the combo box is disabled once the instruments
    // are on.
    m_nInput = Item<QComboBox>(IDC_INPUT)->currentIndex();
    m_dLevel = Variants()[size_t(m_nVariant)].dStartLevel;
    return true;
}

// The contact must be open before the first step: closed, the transmitter is wired wrong.
void CPageProv92::SwitchOnInstruments()
{
    int bit = 0;
    // The contact is read before the generator gets any command, so wrong wiring is found with no
    // test voltage applied by this run.
    if (!ReadContact(bit))
        return;
    if (bit == 0) {
        plat::AfxMessageBox(kWrongWiring, plat::MB_OK);
        // OnStartStop() is a toggle, and the run may have ended while the message was open.
        // Calling it then would start a new run instead of stopping one.
        if (IsRunning())
            OnStartStop();
        return;
    }
    const long code = Records().MeasureTimeCode(kLfMeter);
    SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(code));
    SetLevel(m_dLevel);
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, kMainsHundredthsHz);
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(code));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, Variants()[size_t(m_nVariant)].nMeterRange);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 1);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    // The controls are locked only after the wiring check has passed, so a refused start leaves
    // the selection usable.
    EnableRunControls(true);
    m_contact.setEnabled(true);
    GetDlgItem(IDC_LEVEL)->setFocus();
    WaitStillBusy(kStartSettle);
}

void CPageProv92::EnableRunControls(bool running)
{
    // Everything that decides what is measured is locked during a run: m_nInput, m_nVariant and
    // the ticked rows must stay the same from one tick to the next.
    for (int id : {int(IDC_LIST), int(IDC_220V), int(IDC_110V), int(IDC_24V), int(IDC_INPUT), int(IDC_INVERT)})
        EnableDlgItem(id, !running);
    EnableDlgItem(IDC_NEXT, running);
    EnableDlgItem(IDC_UPDOWN, running);
}

bool CPageProv92::ReadContact(int& bit)
{
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputWait))
        return false;
    // The combo index counts from 0 and the bit number passed here from 1, so "D1" asks for bit 1.
    // A result of 1 is an open contact, 0 a closed one. On a false return `bit` is not set.
    bit = halvorsk::GetBit(Records().Inputs(), m_nInput + 1);
    m_contact.SetOnOffContact(short(bit));
    return true;
}

void CPageProv92::SetLevel(double volts)
{
    // The member, the generator and the field change together here. Setting the level any other
    // way would let the next step start from a value the generator doesn't have.
    m_dLevel = volts;
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Millivolts(volts));
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.2f", volts)));
}

void CPageProv92::OnTick()
{
    int bit = 0;
    if (!ReadContact(bit))
        return;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, int(Records().MeasureTimeCode(kLfMeter)));
    // The run can end while the message is handled; the reading is then neither shown nor judged.
    if (!m_bBusy)
        return;
    m_dReading = Records().LfVoltage();
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.1f", m_dReading)));
    // An open contact means the command has not been taken yet, so the level goes up. A closed one
    // means that the voltage just read is the result for this command.
    if (bit == 1)
        RaiseLevel();
    else
        TakeCommand();
    m_bBusy = 0;
}

// One step up; past the generator's maximum the contact never took the command.
void CPageProv92::RaiseLevel()
{
    const double next = m_dLevel + kStep;
    // Compared in whole millivolts, so that the tiny error of many added 0.01 V steps can't rule
    // out the maximum itself: a sum a hair above 5 V still equals a limit of 5000 mV.
    if (Millivolts(next) > Millivolts(m_pSetup->m_dLGenUMax.Get())) {
        m_nCommand = 0;
        // The run is stopped before the message, which waits for the user, so that the test
        // doesn't stay on behind it.
        OnStartStop();
        plat::AfxMessageBox(kContactNeverTaken, plat::MB_OK);
        return;
    }
    SetLevel(next);
    WatchContact();
}

// The level just set stands while the contact is read ten times: the host reports the inputs
// of its last scan, so the next tick judges the contact only after the host has scanned it at
// this level.
void CPageProv92::WatchContact()
{
    // These polls only refresh the contact shown on the page; the decision is left to OnTick().
    // The loop is left as soon as a wait reports that the run is no longer busy.
    for (int poll = 0; poll < kContactPolls; ++poll) {
        if (!WaitStillBusy(kPollWait))
            return;
        SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
        if (!WaitStillBusy(kInputWait))
            return;
        m_contact.SetOnOffContact(short(halvorsk::GetBit(Records().Inputs(), m_nInput + 1)));
    }
}

// The voltage recorded; the generator at 0 V while the user switches to the next command.
void CPageProv92::TakeCommand()
{
    // The voltage is stored and judged while m_nCommand still names the row it belongs to.
    m_strCell[size_t(m_nCommand)] = plat::Format("%0.1f", m_dReading);
    CheckNorm(m_nCommand, m_dReading);
    const int previous = m_nCommand;
    const int next = m_pList->NextTicked(m_nCommand);
    // No ticked row is left, so the run ends here as completed, without a prompt.
    if (next < 0) {
        m_pList->RedrawRow(previous);
        m_nCommand = 0;
        OnStartStop();
        return;
    }
    m_nCommand = next;
    // The highlight moves from the previous row to the new one, and both need painting. Going from
    // row 1 to row 4 also repaints 2 and 3, which have not changed.
    for (int row = previous; row <= m_nCommand; ++row)
        m_pList->RedrawRow(row);
    m_pList->EnsureVisible(m_nCommand);
    // The level is lowered before the prompt opens, because the prompt waits as long as the user
    // needs.
    SetLevel(0.0);
    if (plat::AfxMessageBox(kSwitchCommand, plat::MB_OKCANCEL) != plat::IDOK) {
        m_nCommand = 0;
        // The run may already have been stopped while the prompt was open; the toggle would then
        // start it again.
        if (IsRunning())
            OnStartStop();
        return;
    }
    if (!IsRunning())
        return;
    // The contact still reads as the previous command left it until the host scans it again.
    SetLevel(Variants()[size_t(m_nVariant)].dStartLevel);
    // The same wait as after a step. Without it the next tick could take the closed contact of the
    // previous command for the new one and record a voltage at the start level.
    WatchContact();
}

void CPageProv92::OnStopRun()
{
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    EnableRunControls(false);
    SetDlgItemText(IDC_READING, {});
    SetDlgItemText(IDC_LEVEL, {});
    // The list highlights the current row only while a run is on, so it is repainted to remove the
    // mark.
    m_pList->Repaint();
}

void CPageProv92::OnDestroy()
{
    CPageProv::OnDestroy();
    // Undoes the option that SwitchOnInstruments() turned on. This is sent as the page goes away,
    // not in OnStopRun(), so the option stays on between runs.
    SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
}

}  // namespace aka::tx
