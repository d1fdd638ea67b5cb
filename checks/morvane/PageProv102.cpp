// The receiver sensitivity check: the trip search of D1, then of D2, and the four results.
#include "PageProv102.h"

#include "LinearInterpolate.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

// The receiver's sensitivity setting of each jumper: the lower and upper level, V.
struct JumperLevels {
    // PrepareRun takes the start level, the step and the lower limit from lower, and the upper
    // limit from upper.
    double lower, upper;
};
// Indexed by the position of the jumper's radio button, so the rows must keep the order of the
// buttons. The values repeat the captions in volts: 100-150 mV is 0.1 and 0.15.
constexpr JumperLevels kJumpers[5] = {{0.1, 0.15}, {0.175, 0.2}, {0.315, 0.475}, {0.55, 0.85}, {1.0, 1.5}};
// The expected initial states of D1 and D2 of each transceiver variant.
constexpr int kVariantStates[3][2] = {{0, 0}, {0, 0}, {1, 0}};

constexpr int kLastJumper = 4;
// Five jumper buttons and three variant buttons, whose ids must follow one another without a gap.
constexpr int kRadioCount = 8;  // the jumper and variant radio buttons, 1077..1084

// Builds the settings handed to the base class: the header's receive frequency, the instruments
// used and the controls that belong to the setup.
CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.headerFrequency = CHeaderField::receive;
    rule.refusal.column = "частота приема";
    rule.instruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    // Counts on from IDC_JUMPER through both radio groups: steps 0 to 4 give the jumpers, 5 to 7
    // the variants. An id put between the groups would break this.
    for (int i = 0; i < kRadioCount; ++i)
        rule.setupControls.push_back(CPageProv102::IDC_JUMPER + i);
    return rule;
}

}  // namespace

// The five cells are the frequency in cell 0, then the two voltages, their ratio and the decibels
// in cells 1 to 4.
CPageProv102::CPageProv102(CHostConnection* host) : CFirstLinePage(IDD, 5, Rule(), 50, host), m_search({})
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv102::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    using plat::DialogControl;
    // Given to the first button of each radio set only. It marks where a set begins, so that the
    // jumpers and the variants are chosen independently and DDX_Radio counts each set from 0.
    constexpr plat::UINT group = plat::WS_GROUP;
    plat::BuildDialogTemplate(*this, {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота приема"},
        CellEditItem(ids, 0, {86, 16, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {140, 18, 20, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {14, 36, 150, 86}, "Перемычки"},
        {DialogControl::radio, IDC_JUMPER, {20, 48, 138, 10}, "1-6(14) (100-150 мВ)", nullptr, group},
        {DialogControl::radio, IDC_JUMPER + 1, {20, 60, 138, 10}, "2-6(14) (175-200 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 2, {20, 72, 138, 10}, "3-6(14) (315-475 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 3, {20, 84, 138, 10}, "4-6(14) (550-850 мВ)"},
        {DialogControl::radio, IDC_JUMPER + 4, {20, 96, 138, 10}, "5-6(14) (1000-1500 мВ)"},
        {DialogControl::group, plat::IDC_STATIC, {172, 36, 156, 50}, "Начальное сост. D1 и D2"},
        {DialogControl::radio, IDC_VARIANT, {178, 48, 140, 10}, "ПВЗ-90М", nullptr, group},
        {DialogControl::radio, IDC_VARIANT + 1, {178, 60, 140, 10}, "ПВЗ-90 ДФЗ"},
        {DialogControl::radio, IDC_VARIANT + 2, {178, 72, 140, 10}, "ПВЗ-90 НДЗ"},
        {DialogControl::label, plat::IDC_STATIC, {178, 95, 12, 8}, "D1"},
        {DialogControl::label, IDC_D1, {192, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {228, 95, 12, 8}, "D2"},
        {DialogControl::label, IDC_D2, {242, 91, 24, 14}, "contact"},
        {DialogControl::label, plat::IDC_STATIC, {14, 128, 90, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::label, IDC_LEVEL, {106, 128, 40, 8}},
        {DialogControl::label, plat::IDC_STATIC, {148, 128, 10, 8}, "В"},
        HintBox(ids, {14, 140, 150, 40}),
        {DialogControl::label, plat::IDC_STATIC, {20, 158, 40, 8}, "Измерено"},
        MeasuredLabel(ids, {62, 158, 50, 8}, "0"),
        {DialogControl::label, plat::IDC_STATIC, {114, 158, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 110, 72, 8}, "Uч осн"},
        CellEditItem(ids, 1, {246, 108, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 110, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 126, 72, 8}, "Uч груб"},
        CellEditItem(ids, 2, {246, 124, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {300, 126, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {172, 142, 72, 8}, "Uч груб / Uч осн"},
        CellEditItem(ids, 3, {246, 140, 50, 12}),
        {DialogControl::label, plat::IDC_STATIC, {172, 158, 72, 8}, "дБ"},
        CellEditItem(ids, 4, {246, 156, 50, 12}),
        RunButtonItem(ids, RunButton::startStop, 14, 188),
        RunButtonItem(ids, RunButton::back, 70, 188),
        RunButtonItem(ids, RunButton::next, 126, 188, plat::WS_DISABLED),
        RunButtonItem(ids, RunButton::record, 182, 188),
        BusyIndicator(ids, 240, 191),
    }});
    // Cells 1 to 4 hold results and are locked; cell 0, the frequency, stays open to the operator.
    for (int i = 1; i < m_nCells; ++i)
        if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(i)))
            edit->setReadOnly(true);
}

long CPageProv102::Tizm() const { return m_pSetup->m_nTizm[2].Get(); }

void CPageProv102::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Radio(pDX, IDC_JUMPER, m_nJumper);
    plat::DDX_Radio(pDX, IDC_VARIANT, m_nVariant);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
}

// A click on a variant button is handled here and goes no further, because it must refresh the
// expected states at once. Other commands go to the base class.
plat::BOOL CPageProv102::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= IDC_VARIANT && id < IDC_VARIANT + 3) {
        OnInitialStateChanged();
        return plat::TRUE;
    }
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

void CPageProv102::OnFirstActivation()
{
    // While the decibel cell still holds its placeholder, its text is derived from the ratio cell:
    // a ratio of 10 gives 20 dB. A ratio that is itself still a placeholder is shown as not
    // measured. The floor of 1e-6 keeps the logarithm finite, so a ratio of 0 gives -120.
    if (m_strCell[4] == "T5")
        m_strCell[4] = m_strCell[3] == "T4"
                           ? "не изм."
                           : FormatResult("%0.3f", 20.0 * std::log10(std::max(std::atof(m_strCell[3].c_str()), 1e-6)));
    SetDlgItemText(m_rule.ids.nFirstCell + 4, QString::fromStdString(m_strCell[4]));
    CreateContactOverControl(&m_contactD1, IDC_D1);
    CreateContactOverControl(&m_contactD2, IDC_D2);
    for (auto [contact, number] : {std::pair{&m_contactD1, 0}, std::pair{&m_contactD2, 1}}) {
        contact->SetOnOffContact(0);
        contact->SetBoType(0);
        contact->SetNumber(short(number));
    }
    OnInitialStateChanged();
    // The two voltage cells are kept for SetCurrentPoint, which colours the one being measured;
    // point 1 is index 0.
    m_pCellWnd[0] = CellEdit(1);
    m_pCellWnd[1] = CellEdit(2);
    OnKillFocusFrequency();
}

// Reads the chosen button first, then sets the expected states from it. With no valid choice the
// first variant applies. The third variant, for example, expects D1 at 1 and D2 at 0. PrepareRun
// later hands these states to the search.
void CPageProv102::OnInitialStateChanged()
{
    UpdateDataGuarded(plat::TRUE);
    const int variant = m_nVariant >= 0 && m_nVariant < 3 ? m_nVariant : 0;
    m_nInitD1 = kVariantStates[variant][0];
    m_nInitD2 = kVariantStates[variant][1];
    m_contactD1.SetOnOffContact(short(m_nInitD1));
    m_contactD2.SetOnOffContact(short(m_nInitD2));
    UpdateDataGuarded(plat::FALSE);
}

// Turns the typed kilohertz into hertz, so 100 becomes 100000, and keeps the result for
// SendGeneratorOutput even when the check then refuses it.
bool CPageProv102::ValidateStart()
{
    m_dFreq = std::atof(m_strCell[0].c_str()) * 1000.0;
    return AcceptStartFrequency(m_dFreq);
}

// Must run before SwitchOnInstruments, which sends the level set here to the generator.
void CPageProv102::PrepareRun()
{
    const JumperLevels levels = kJumpers[m_nJumper >= 0 && m_nJumper <= kLastJumper ? m_nJumper : 0];
    // The expected states are the variant's: the indicators only show them.
    m_search.m_nInit[0] = m_nInitD1;
    m_search.m_nInit[1] = m_nInitD2;
    // The arguments are the start level, the step, the lower limit and the upper limit. The first
    // jumper starts at 0.08 V, steps by 0.01 V and may rise to 2.25 V; the last starts at 0.8 V,
    // steps by 0.1 V and may rise to 22.5 V.
    m_search.Start(levels.lower * 0.8, levels.lower / 10.0, levels.lower * 0.8, levels.upper * 15.0);
    m_dLevel = m_search.m_dLevel;
}

void CPageProv102::SwitchOnInstruments()
{
    m_nPoint = 1;
    const long tizm = Tizm();
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(tizm));
    // The last jumper, with the highest levels, begins on range 4 and the others on range 3.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_nJumper == kLastJumper ? 4 : 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(tizm));
    SendGeneratorOutput();
    ShowLevel();
}

void CPageProv102::SendGeneratorOutput()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

// Copies the search's level into m_dLevel and formats it, but does not touch the dialog: the text
// appears at the next UpdateDataGuarded(FALSE).
void CPageProv102::ShowLevel()
{
    m_dLevel = m_search.m_dLevel;
    m_strLevel = plat::Format("%0.3f", m_dLevel);
}

// Clears the search's flags, so that nothing of the stopped run carries over, and puts both
// indicators back to the expected states in place of the last inputs read.
void CPageProv102::OnStopRun()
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

// One step of the run: read the inputs, check the initial states, show the contacts, then let the
// search decide whether to measure, to change the level or to do nothing.
void CPageProv102::OnTick()
{
    if (!ReadInputs(m_dwInputs))
        return;
    // Contacts that differ from the chosen variant's states end the run here, since a trip is
    // recognised only as a departure from those states.
    if (!m_search.CheckInitial(m_dwInputs)) {
        ShowMessage("Начальное состояние контактов D1 и(или) D2 отличаются от заданого\nПроверьте схему подключения");
        OnStartStop();
        m_bBusy = 0;
        return;
    }
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    m_contactD2.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 2)));
    UpdateDataGuarded(plat::FALSE);

    // The point selects the input watched: D1 at point 1, D2 at point 2.
    CTripSearch::Action action = m_search.OnTick(m_search.IsTripped(m_dwInputs, m_nPoint));
    if (action == CTripSearch::Action::measure) {
        if (!m_bBusy || !MeasureTrip())
            return;
        // Past point 2 both voltages are stored, so the run ends. After the first trip the code
        // goes on below instead.
        if (m_nPoint > 2) {
            OnStartStop();
            m_bBusy = 0;
            return;
        }
        EnableDlgItem(m_rule.ids.nRecord, true);
        // The search for D2 continues upward from the level at which D1 tripped; it does not
        // return to the start level.
        action = m_search.StepUp();
    }
    StepLevel(action);
    m_bBusy = 0;
}

void CPageProv102::StepLevel(CTripSearch::Action action)
{
    switch (action) {
    case CTripSearch::Action::outOfRange:
        ShowMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                                 "\nпроверьте правильность подключения",
                                 m_search.m_dLower, m_search.m_dUpper));
        halvorsk::Wait(0.5);
        m_bBusy = 0;
        OnStartStop();
        ShowLevel();
        break;
    case CTripSearch::Action::lowered:
    case CTripSearch::Action::raised:
        // This must precede the sending: it takes the new level over from the search, and
        // SendGeneratorOutput sends m_dLevel.
        ShowLevel();
        SendGeneratorOutput();
        break;
    default:
        break;
    }
}

// Returns true only when a result was stored and the point moved on. On false the point is
// unchanged and OnTick leaves without changing the level.
bool CPageProv102::MeasureTrip()
{
    if (!TakeReading(UM_HFMULT, Tizm(), m_dValue)) {
        m_bBusy = 0;
        return false;
    }
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    // When AutoRange returns true the reading is dropped rather than stored.
    if (AutoRange(UM_HFMULT, m_dValue, CMD_READ_U)) {
        m_bBusy = 0;
        return false;
    }
    StoreResult();
    OnNext();
    return true;
}

// The first trip only stores its voltage; the second also yields the ratio and the decibels. With
// 0.12 V and then 1.2 V the ratio is 10 and the last cell shows 20 dB.
void CPageProv102::StoreResult()
{
    if (m_nPoint == 1) {
        m_dU1 = m_dValue;
        Record(1, m_dU1);
        return;
    }
    m_dU2 = m_dValue;
    Record(2, m_dU2);
    Record(3, m_dU2 / m_dU1);
    // Jumps over the two derived results, which need no search of their own. OnTick then finds the
    // point above 2 and stops the run.
    m_nPoint = 4;
    Record(4, 20.0 * std::log10(m_dU2 / std::max(m_dU1, 1e-6)));
}

// Writes the cell's text before the base class gets the value. The bounds keep cell 0, the
// frequency, from being overwritten.
void CPageProv102::Record(int point, double value)
{
    if (point >= 1 && point < m_nCells)
        m_strCell[size_t(point)] = FormatResult("%0.3f", value);
    CFirstLinePage::Record(point, value);
}

void CPageProv102::OnBackReset()
{
    // The search starts again from the run's start level: a level of 0 would leave the range.
    m_search.Start(m_search.m_dLower, m_search.m_dStartStep, m_search.m_dLower, m_search.m_dUpper);
    // The comparison with the variant's states belongs to the start of a run, so it is switched
    // off when the search is restarted by going back.
    m_search.m_bCheckInitial = 0;
    m_dLevel = m_search.m_dLevel;
}

void CPageProv102::SetCurrentPoint(int point)
{
    EnableDlgItem(m_rule.ids.nBack, point >= 2);
    if (point > 4 || point == 0)
        EnableDlgItem(m_rule.ids.nNext, false);
    // Point 0 means that nothing is being measured and clears the highlight with -1; points 1 and
    // 2 pick the two voltage cells.
    m_colours.Paint({m_pCellWnd[0], m_pCellWnd[1]}, point == 0 ? -1 : point - 1);
    ShowPointHint(IDS_HINT, point);
}

}  // namespace morvane
