// The receiver sensitivity check: the trip search of D1, then of D2, and the four results.
#include "ReceiverSensitivityPage.h"

#include "LinearInterpolate.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The order of initialisation matters: the base and m_search copy their parts of `rule` before
// m_sensitivity takes it over by move. The class declares m_search ahead of m_sensitivity, and
// swapping those declarations would let the search copy from a moved-from rule.
CReceiverSensitivityPage::CReceiverSensitivityPage(CReceiverSensitivityRule rule, CHostConnection* host)
    : CFirstLinePage(rule.nDialog, rule.nCells, rule.page, 50, host), m_search(rule.search),
      m_sensitivity(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_sensitivity.title));
}

void CReceiverSensitivityPage::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, m_sensitivity.dialog);
    // Cell 0 stays editable because the user types the frequency there; the other cells hold
    // results.
    for (int i = 1; i < m_nCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

long CReceiverSensitivityPage::Tizm() const { return m_pSetup->m_nTizm[m_sensitivity.nMeasureTime].Get(); }

// A radio group with no button chosen gives -1; that and any index past the table fall back to the
// first jumper. The table itself must not be empty.
const CJumperLevels& CReceiverSensitivityPage::Jumper() const
{
    const auto& jumpers = m_sensitivity.jumpers;
    return jumpers[m_nJumper >= 0 && size_t(m_nJumper) < jumpers.size() ? size_t(m_nJumper) : 0];
}

void CReceiverSensitivityPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Radio(pDX, m_sensitivity.nJumper, m_nJumper);
    plat::DDX_Radio(pDX, m_sensitivity.nVariant, m_nVariant);
    plat::DDX_Text(pDX, m_sensitivity.nLevel, m_strLevel);
}

// The variants' buttons need consecutive ids in the order of variantStates: with three variants
// and a first id of 1200, the ids 1200 to 1202 are taken here. A click updates the expected states
// at once, while the jumper's choice is read from m_nJumper when a run needs it.
plat::BOOL CReceiverSensitivityPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const int first = m_sensitivity.nVariant;
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= first
        && id < first + int(m_sensitivity.variantStates.size())) {
        OnInitialStateChanged();
        return plat::TRUE;
    }
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

void CReceiverSensitivityPage::OnFirstActivation()
{
    // "T4" and "T5" are the cells' placeholder texts. A decibel cell still holding its placeholder
    // is worked out from the ratio beside it, so a ratio of 2 gives 6.021 with the default format.
    // The floor of 1e-6 keeps the logarithm finite for zero or unreadable text.
    if (m_strCell[4] == "T5")
        m_strCell[4] = m_strCell[3] == "T4" ? "не изм."
                                            : FormatResult(m_sensitivity.resultFormat,
                                                           20.0 * std::log10(std::max(std::atof(m_strCell[3].c_str()), 1e-6)));
    SetDlgItemText(m_rule.ids.nFirstCell + 4, QString::fromStdString(m_strCell[4]));
    CreateContactOverControl(&m_contactD1, m_sensitivity.nD1);
    CreateContactOverControl(&m_contactD2, m_sensitivity.nD2);
    for (auto [contact, number] : {std::pair{&m_contactD1, 0}, std::pair{&m_contactD2, 1}}) {
        contact->SetOnOffContact(0);
        contact->SetBoType(0);
        contact->SetNumber(short(number));
    }
    // This has to follow the creation of both indicators, since it sets their states.
    OnInitialStateChanged();
    m_pCellWnd[0] = CellEdit(1);
    m_pCellWnd[1] = CellEdit(2);
    OnKillFocusFrequency();
}

// The radio buttons are read into m_nVariant first, so the lookup sees the click that led here. An
// index outside the table selects variant 0, which must exist. PrepareRun later hands the two
// states kept here to the search.
void CReceiverSensitivityPage::OnInitialStateChanged()
{
    UpdateDataGuarded(plat::TRUE);
    const auto& states = m_sensitivity.variantStates;
    const size_t variant = m_nVariant >= 0 && size_t(m_nVariant) < states.size() ? size_t(m_nVariant) : 0;
    m_nInitD1 = states[variant][0];
    m_nInitD2 = states[variant][1];
    m_contactD1.SetOnOffContact(short(m_nInitD1));
    m_contactD2.SetOnOffContact(short(m_nInitD2));
    UpdateDataGuarded(plat::FALSE);
}

bool CReceiverSensitivityPage::ValidateStart()
{
    // The cell is in kilohertz and m_dFreq in hertz: "100" becomes 100000. Text that is no number
    // becomes 0, and AcceptStartFrequency decides on it.
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    return AcceptStartFrequency(m_dFreq);
}

void CReceiverSensitivityPage::PrepareRun()
{
    const CJumperLevels& levels = Jumper();
    // The expected states are the variant's: the indicators only show them.
    m_search.m_nInit[0] = m_nInitD1;
    m_search.m_nInit[1] = m_nInitD2;
    // The start level is also the search's lower bound. With a jumper of 0.1 to 1.0 V and the
    // default factors, the search starts at 0.08 V, steps by 0.01 V and may go up to 15 V.
    const double start = levels.dLower * m_sensitivity.dStartFactor;
    m_search.Start(start, levels.dLower / m_sensitivity.dStepDivisor, start, levels.dUpper * m_sensitivity.dUpperFactor);
    m_dLevel = m_search.m_dLevel;
}

// PrepareRun must have set m_dLevel by now, because SendGeneratorOutput sends it. The multimeter
// is on and ranged before the generator is switched on.
void CReceiverSensitivityPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    const long tizm = Tizm();
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, Jumper().nRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    SendGeneratorOutput();
    ShowLevel();
}

void CReceiverSensitivityPage::SendGeneratorOutput()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

void CReceiverSensitivityPage::ShowLevel()
{
    m_dLevel = m_search.m_dLevel;
    m_strLevel = plat::Format("%0.3f", m_dLevel);
}

// The search's flags are cleared so that no half-finished step carries over into the next run. The
// indicators go back to the variant's expected states instead of the last inputs read.
void CReceiverSensitivityPage::OnStopRun()
{
    m_search.m_bStepping = 0;
    m_search.m_bOddTick = 0;
    m_search.m_bCheckInitial = 0;
    m_contactD1.SetOnOffContact(short(m_nInitD1));
    m_contactD2.SetOnOffContact(short(m_nInitD2));
    m_contactD1.repaint();
    m_contactD2.repaint();
    m_strLevel.clear();
}

// Each tick reads the inputs, checks them against the expected states, shows them and lets the
// search decide: measure the trip, move the level or do nothing. The search owns the level; the
// page only copies it out and sends it to the generator.
void CReceiverSensitivityPage::OnTick()
{
    if (!ReadInputs(m_dwInputs))
        return;
    if (!m_search.CheckInitial(m_dwInputs)) {
        ShowMessage(m_sensitivity.wrongInitialState);
        OnStartStop();
        m_bBusy = 0;
        return;
    }
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    m_contactD2.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 2)));
    UpdateDataGuarded(plat::FALSE);

    // The current point tells the search which input to judge: D1 at point 1, D2 at point 2.
    CTripSearch::Action action = m_search.OnTick(m_search.IsTripped(m_dwInputs, m_nPoint));
    if (action == CTripSearch::Action::measure) {
        // A stop may have cleared m_bBusy in the meantime, and then nothing is measured.
        // MeasureTrip clears the flag itself when it returns false.
        if (!m_bBusy || !MeasureTrip())
            return;
        // StoreResult moves the point to 4 with D2's trip, so a point above 2 means both voltages
        // are in and the run ends. After D1's trip the level is stepped up again to look for D2's.
        if (m_nPoint > 2) {
            OnStartStop();
            m_bBusy = 0;
            return;
        }
        EnableDlgItem(m_rule.ids.nRecord, true);
        action = m_search.StepUp();
    }
    StepLevel(action);
    m_bBusy = 0;
}

void CReceiverSensitivityPage::StepLevel(CTripSearch::Action action)
{
    switch (action) {
    case CTripSearch::Action::outOfRange:
        ShowMessage(plat::Format(m_sensitivity.outOfRange, m_search.m_dLower, m_search.m_dUpper));
        halvorsk::Wait(0.5);
        m_bBusy = 0;
        OnStartStop();
        // The level is written again after the stop because OnStopRun empties its text, and the
        // user should see where the search ended.
        ShowLevel();
        break;
    case CTripSearch::Action::lowered:
    case CTripSearch::Action::raised:
        // ShowLevel comes first: it copies the search's new level into m_dLevel, which
        // SendGeneratorOutput then sends.
        ShowLevel();
        SendGeneratorOutput();
        break;
    default:
        break;
    }
}

bool CReceiverSensitivityPage::MeasureTrip()
{
    if (!TakeReading(UM_HFMULT, Tizm(), m_dValue)) {
        m_bBusy = 0;
        return false;
    }
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    // A reading that makes the range change is shown but not stored, and the point stays where it
    // is.
    if (AutoRange(UM_HFMULT, m_dValue, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    StoreResult();
    OnNext();
    return true;
}

// Point 1 only keeps U1; point 2 needs that value to fill the other three cells. With 0.100 V and
// 0.150 V the ratio is 1.500 and the level 3.522 dB.
void CReceiverSensitivityPage::StoreResult()
{
    if (m_nPoint == 1) {
        m_dU1 = m_dValue;
        Record(1, m_dU1);
        return;
    }
    m_dU2 = m_dValue;
    Record(2, m_dU2);
    Record(3, m_dU2 / m_dU1);
    m_nPoint = 4;
    Record(4, 20.0 * std::log10(m_dU2 / std::max(m_dU1, 1e-6)));
}

void CReceiverSensitivityPage::Record(int point, double value)
{
    // Cell 0 is the typed frequency, so a point of 0 must not write a result over it.
    if (point >= 1 && point < m_nCells)
        m_strCell[size_t(point)] = FormatResult(m_sensitivity.resultFormat, value);
    CFirstLinePage::Record(point, value);
}

void CReceiverSensitivityPage::OnBackReset()
{
    // The search starts again from the run's start level: a level of 0 would leave the range.
    m_search.Start(m_search.m_dLower, m_search.m_dStartStep, m_search.m_dLower, m_search.m_dUpper);
    // The flag is cleared after Start, so whatever Start leaves in it, the repeated search does
    // not compare the inputs with their initial states again.
    m_search.m_bCheckInitial = 0;
    m_dLevel = m_search.m_dLevel;
}

void CReceiverSensitivityPage::SetCurrentPoint(int point)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    if (point > 4 || point == 0)
        EnableDlgItem(m_rule.ids.nNext, false);
    // Points count from 1 and the coloured cells from 0: point 1 paints index 0, and a stopped
    // page (point 0) passes -1.
    m_colours.Paint({m_pCellWnd[0], m_pCellWnd[1]}, point == 0 ? -1 : point - 1);
    ShowPointHint(m_sensitivity.nHint, point);
}
