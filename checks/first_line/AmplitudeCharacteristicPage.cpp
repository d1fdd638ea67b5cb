// CAmplitudeCharacteristicPage: the five points' climb and the outputs read at each.
#include "AmplitudeCharacteristicPage.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "PageControls.h"
#include "SensitivityOffer.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using P = CAmplitudeCharacteristicPage;

// Each factor times the setting gives a point's target: with a setting of 0.2 V the targets are
// 0.1, 0.2, 0.6, 1.2 and 2.0 V. The order must match the column heads below.
constexpr double kFactors[P::kPoints] = {0.5, 1.0, 3.0, 6.0, 10.0};
constexpr int kColumnHeads[P::kPoints] = {1206, 1228, 1229, 1230, 1231};
const char* const kColumnTexts[P::kPoints] = {"0,5 Uчув", "Uчув", "3 Uчув", "6 Uчув", "10 Uчув"};
// A reading of an output this low or lower is read again on the next tick.
constexpr double kLeastOutput = 0.001;  // V
constexpr int kSelVRange = 1;
constexpr int kWidestBand = 0;
// The first output fills cells 1 to 5 and the second cells 6 to 10; the input readings follow in
// 11 to 15, directly below the setting in cell 16.
constexpr int kFirstRowCell[2] = {1, 6};

// The cells of a row of five: 1 Uза ЛФ, 2 the second output, 3 Uвх ЛФ.
std::vector<plat::DialogItem> ReadingsTable(const CCheckPageIds& ids, const char* secondRow)
{
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, P::IDC_READINGS, {8, 32, 384, 72}, "Рачетные значения и нормы, в В"},
    };
    const char* const rowLabels[3] = {"Uза ЛФ", secondRow, "Uвх ЛФ"};
    for (int c = 0; c < P::kPoints; ++c)
        items.push_back({DialogControl::label, kColumnHeads[c], {84 + 60 * c, 44, 56, 8}, kColumnTexts[c], nullptr,
                         plat::SS_CENTER});
    for (int row = 0; row < 3; ++row) {
        const int y = 56 + 15 * row;
        items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 66, 8}, rowLabels[row]});
        // Row and column give the cell, so row 2, column 4 is cell 1 + 10 + 4 = 15. Storing and
        // redrawing count on the same layout.
        for (int c = 0; c < P::kPoints; ++c)
            items.push_back(PlainCellItem(ids, 1 + 5 * row + c, {84 + 60 * c, y, 56, 12}));
    }
    return items;
}

plat::DialogTemplate Dialog(const CAmplitudeCharacteristicRule& rule, const CCheckPageIds& ids, bool selv)
{
    using C = DialogControl;
    plat::DialogTemplate dialog{400, 250, {
        FrameBox(ids, {4, 4, 392, 242}),
        {C::label, IDC_STATIC, {12, 16, 36, 8}, "F приема"},
        CellEditItem(ids, 0, {50, 14, 44, 12}),
        {C::label, IDC_STATIC, {98, 16, 16, 8}, "кГц"},
        {C::label, IDC_STATIC, {128, 16, 62, 8}, "Уставка чувств."},
        CellEditItem(ids, P::kSettingCell, {192, 14, 44, 12}),
        {C::label, IDC_STATIC, {240, 16, 10, 8}, "В"},
    }};
    const std::vector<plat::DialogItem> table = ReadingsTable(ids, rule.secondRowLabel);
    dialog.items.insert(dialog.items.end(), table.begin(), table.end());
    // The step's caption across the page: its longest text needs the width.
    const std::vector<plat::DialogItem> readings = {
        {C::group, P::IDC_STEP, {8, 108, 384, 18}, ""},
        {C::label, IDC_STATIC, {12, 136, 96, 8}, "Выдаем ВЧ генератором"},
        {C::label, P::IDC_LEVEL, {110, 136, 28, 8}},
        {C::label, IDC_STATIC, {140, 136, 10, 8}, "В,"},
        {C::label, P::IDC_FREQ_KHZ, {150, 136, 30, 8}},
        {C::label, IDC_STATIC, {182, 136, 16, 8}, "кГц"},
        {C::label, IDC_STATIC, {12, 150, 96, 16}, rule.inputLabel},
        MeasuredLabel(ids, {110, 150, 28, 8}),
        {C::label, IDC_STATIC, {140, 150, 10, 8}, "В"},
        {C::group, P::IDC_GRAPH, {200, 132, 188, 88}, "", nullptr, plat::WS_HIDDEN},
    };
    dialog.items.insert(dialog.items.end(), readings.begin(), readings.end());
    // This label may be left out only when DoDataExchange also skips IDC_SELV; both follow
    // UsesSelV().
    if (selv) {
        dialog.items.push_back({C::label, IDC_STATIC, {12, 170, 96, 16}, "U ВХ1-ВХ2 (Селективный вольтм.)"});
        dialog.items.push_back({C::label, P::IDC_SELV, {110, 170, 28, 8}});
        dialog.items.push_back({C::label, IDC_STATIC, {140, 170, 10, 8}, "В"});
    }
    if (rule.d1.nPlaceholder) {
        dialog.items.push_back({C::label, IDC_STATIC, {12, 194, 96, 16}, "состояние входа D1 (КОМП)"});
        dialog.items.push_back({C::label, rule.d1.nPlaceholder, {110, 192, 24, 14}, "contact"});
    }
    // The point buttons are on the form but never shown: the ticks alone go from step to step.
    AddRunButtons(dialog.items, ids,
                  {.x = 12,
                   .y = 226,
                   .buttons = {{RunButton::startStop},
                               {RunButton::back, plat::WS_HIDDEN | plat::WS_DISABLED},
                               {RunButton::next, plat::WS_HIDDEN | plat::WS_DISABLED},
                               {RunButton::record, plat::WS_HIDDEN | plat::WS_DISABLED}},
                   .nIndicatorX = 68});
    return dialog;
}

// strtod moves its end pointer only when the text begins with a number, so an empty cell and "не
// изм." both give false, while text after a leading number does no harm.
bool HoldsNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != text.c_str();
}

// What every program's page shares of the skeleton's rule: the ПВЗУ dialogs' ids with the step
// caption as the hint box, cells 0 to 16 in edits, the frequency and the setting typed while
// stopped, the frequency kept in the generator's band, ten missing readings in a row counted.
CFirstLinePageRule PageRule(CFirstLinePageRule page)
{
    page.ids = CCheckPageIds::Dastrel();
    page.ids.nHint = P::IDC_STEP;
    // Cells 0 to 16 have edits. Cells above these, such as a run's record, are kept without a
    // control on the form.
    page.nShownCells = P::kSettingCell + 1;
    page.setupControls = {page.ids.Cell(0), page.ids.Cell(P::kSettingCell)};
    page.bFrequencyEdit = true;
    page.bClampFrequency = true;
    page.dFrequencyTolerance = 0.01;
    page.refusal.column = "F приема";
    page.noValue = {10, CNoValueRule::Then::goOn};
    return page;
}

}  // namespace

// The base is built before m_am, so rule.nCells and rule.page are read, and the page's rule
// copied, before the rule is moved from.
CAmplitudeCharacteristicPage::CAmplitudeCharacteristicPage(CAmplitudeCharacteristicRule rule, CHostConnection* host)
    : CFirstLinePage(IDD, rule.nCells, PageRule(rule.page), 50, host), m_am(std::move(rule))
{
    setWindowTitle(QString::fromUtf8(m_am.title));
    // The frequency is held in Hz, while cell 0 and the form show kHz: 36000.0 is 36 kHz.
    m_dFreq = 36000.0;
}

void CAmplitudeCharacteristicPage::BuildTemplate() { plat::BuildDialogTemplate(*this, Dialog(m_am, m_rule.ids, UsesSelV())); }

void CAmplitudeCharacteristicPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    if (UsesSelV())
        plat::DDX_Text(pDX, IDC_SELV, m_strSelV);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_FREQ_KHZ, m_strFreqKHz);
}

bool CAmplitudeCharacteristicPage::UsesSelV() const
{
    return std::any_of(m_am.outputs.begin(), m_am.outputs.end(),
                       [](const CAmplitudeOutputRule& output) { return output.nMeter == UM_SELV; });
}

// Any meter other than UM_SELV gets the HF multimeter's measuring time, so a new kind of meter
// needs a case of its own here.
long CAmplitudeCharacteristicPage::MeterCode(plat::UINT meter)
{
    return Records().MeasureTimeCode(meter == UM_SELV ? kSelVMeter : kHfMeter);
}

// The comma is replaced in the cell itself, so "0,25" is stored as "0.25" and appears that way at
// the next update of the form.
double CAmplitudeCharacteristicPage::Setting()
{
    std::string& text = m_strCell[kSettingCell];
    std::replace(text.begin(), text.end(), ',', '.');
    return CellNumber(text);
}

// The clamp keeps the index inside kFactors even when m_nLevelIndex stands at 5 after the last
// point; the result is then the tenfold target.
double CAmplitudeCharacteristicPage::Target(int index) { return Setting() * kFactors[std::clamp(index, 0, kPoints - 1)]; }

// The setting and the frequency are settled before anything is drawn. A change to either puts "не
// изм." into the result cells, and DrawStoredPoints then skips them, so no curve of an earlier
// setting appears on the new axes.
void CAmplitudeCharacteristicPage::OnFirstActivation()
{
    if (m_am.nSensitivityType)
        OfferSensitivity();
    if (TakeHeaderFrequency(CHeaderField::receive))
        ResetResults();
    if (m_am.d1.nPlaceholder) {
        CreateContactOverControl(&m_contactD1, plat::UINT(m_am.d1.nPlaceholder));
        DressContact(m_contactD1, m_am.d1);
        // The indicator only displays the input; being disabled, it takes no clicks from the user.
        m_contactD1.setEnabled(false);
    }
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(-1, -1, -1);
    ClearGraph();
    m_graph.SetTypeGraph(m_am.nGraphType);
    if (m_am.bStoredAtFirst) {
        SetSettingAxes();
        DrawStoredPoints();
    } else {
        m_graph.SetMinMaxY(0, 22);
        m_graph.SetMinMaxX(0, 22);
    }
    m_graph.ShowGraph();
    m_graph.update();
    UpdateDataGuarded(plat::FALSE);
}

// Results belong to the setting they were measured with, so taking over an offered value discards
// them. With no value found, both the setting and the results stay as they are.
void CAmplitudeCharacteristicPage::OfferSensitivity()
{
    const std::optional<double> found = OfferedBasicSensitivity(ProtocolView(), m_am.nSensitivityType);
    if (!found)
        return;
    m_strCell[kSettingCell] = plat::Format("%0.3f", *found);
    ResetResults();
    UpdateDataGuarded(plat::FALSE);
}

void CAmplitudeCharacteristicPage::ClearGraph()
{
    // Points and inscriptions are removed first because this runs at the first activation and
    // again before each run; otherwise the unit texts would be added twice.
    m_graph.ClearColl();
    m_graph.ClearCollInscription(0);
    AddVoltageInscriptions(m_graph, 2);
    AddVoltageInscriptions(m_graph, 1);
    m_graph.CheckLogAxis(1);
    m_graph.CheckLogAxis(0);
}

void CAmplitudeCharacteristicPage::SetSettingAxes()
{
    const double setting = Setting();
    m_graph.SetMinMaxY(0, setting);
    // The slight excess over 10 keeps the last point off the edge: a setting of 0.5 V gives an
    // input axis to 5.05 V with the last target at 5 V. The output axis ends at the setting
    // itself.
    m_graph.SetMinMaxX(0, setting * 10.1);
}

// The first output against the input, of the points a run measured.
void CAmplitudeCharacteristicPage::DrawStoredPoints()
{
    m_graph.ChangeColor(m_am.outputs[0].colour);
    for (int i = kFirstInputCell; i < kFirstInputCell + kPoints; ++i) {
        const std::string& input = m_strCell[size_t(i)];
        // Input cells 11 to 15 pair with first-row cells 1 to 5, hence the offset of 10. The
        // horizontal value here is the measured input, whereas StoreOutput draws a running point
        // at its target.
        const std::string& output = m_strCell[size_t(i - 10)];
        // A run stopped halfway leaves points without numbers; they are skipped and the remaining
        // ones still drawn.
        if (!HoldsNumber(input) || !HoldsNumber(output))
            continue;
        double x = CellNumber(input), y = CellNumber(output);
        m_graph.AddPointToColl(x, y, 0, 1, 0, 0);
    }
}

void CAmplitudeCharacteristicPage::ResetResults()
{
    // The loop leaves out cells 0 and 16, the frequency and the setting, because these are inputs
    // of the run and not its results.
    for (int i = 1; i < kSettingCell; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

bool CAmplitudeCharacteristicPage::ValidateStart()
{
    m_dFreq = CellNumber(m_strCell[0]) * 1000.0;
    if (!AcceptStartFrequency(m_dFreq))
        return false;
    // A setting of zero would make all five targets zero, and the first reading would then count
    // as reached, so the run is refused until a positive number stands in the cell.
    if (Setting() > 0.0)
        return true;
    ShowMessage("Укажите уставку чувствительности в графе \"Уставка чувств.\"");
    if (auto* edit = dynamic_cast<QLineEdit*>(CellEdit(kSettingCell))) {
        edit->setFocus();
        edit->selectAll();
    }
    return false;
}

// Sets the state SwitchOnInstruments relies on: the level is 0 V when the generator comes on, and
// m_dTarget already holds the first point's target, from which the multimeter's range is chosen.
// Both flags stay false until AfterStartWait, so nothing climbs before then.
void CAmplitudeCharacteristicPage::PrepareRun()
{
    m_dLevel = 0.0;
    m_dStep = 0.01;
    m_dUpper = double(m_pSetup->m_dHGenUMax);
    m_nLevelIndex = 0;
    m_nPairIndex = 0;
    m_bAsk = false;
    m_bStepping = false;
    GoodReading();
    ClearGraph();
    SetSettingAxes();
    m_graph.ShowGraph();
    m_graph.update();
    m_dTarget = Target(0);
    UpdateDataGuarded(plat::FALSE);
}

// The meters are switched on and ranged before the generator, which comes last and at the 0 V left
// by PrepareRun, so the circuit gets no signal before the meters have been told what to expect.
void CAmplitudeCharacteristicPage::SwitchOnInstruments()
{
    m_nPoint = 1;
    const int code = int(MeterCode(UM_HFMULT));
    if (m_am.d1.nPlaceholder)
        SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, code);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_am.hfRanges.Of(m_dTarget));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    if (UsesSelV()) {
        // The request goes in the shared record; the message carries no address across processes.
        Records().RequestSelV(kSelVRange, kWidestBand, m_dFreq, MeterCode(UM_SELV));
        SendMessageToFrame(UM_SELV, CMD_ON, 0);
    }
    SendMessageToFrame(UM_HFGEN, CMD_ON, code);
    SendGeneratorOutput();
    ShowLevel();
}

// Arms the first point: m_bAsk sends the first tick of Climb to StartPoint, and m_bStepping lets
// StepLevel raise the level.
void CAmplitudeCharacteristicPage::AfterStartWait()
{
    m_bAsk = true;
    m_bStepping = true;
}

// Only the run's state and its live readings are cleared. The result cells and the drawn curve
// stay for the user to see.
void CAmplitudeCharacteristicPage::OnStopRun()
{
    m_bAsk = false;
    m_bStepping = false;
    m_nLevelIndex = 0;
    m_nPairIndex = 0;
    if (m_am.d1.nPlaceholder)
        m_contactD1.SetOnOffContact(m_am.d1.nRestState);
    m_strSelV.clear();
    m_strLevel.clear();
    m_strFreqKHz.clear();
}

// The steps are 1 for the climb, 2 for the first output and 3 for the second; any other number
// selects hint 0.
void CAmplitudeCharacteristicPage::SetCurrentPoint(int point) { ShowPointHint(IDS_STEP, point >= 1 && point <= 3 ? point : 0); }

// One tick does one piece of work for the current step. Step 1 repeats until the input reaches its
// target, steps 2 and 3 until their output is stored, and then the cycle begins again for the next
// point. When BeginTick reports a stop, the tick leaves without touching m_bBusy.
void CAmplitudeCharacteristicPage::OnTick()
{
    if (!BeginTick())
        return;
    UpdateDataGuarded(plat::FALSE);
    if (m_nPoint == 1)
        Climb();
    else if (m_nPoint == 2 || m_nPoint == 3)
        ReadOutput(m_nPoint - 2);
    m_bBusy = 0;
}

// The input word is kept in m_dwInputs, so TakeComparator later judges the same state that the
// indicator shows for this tick.
bool CAmplitudeCharacteristicPage::BeginTick()
{
    if (!m_am.d1.nPlaceholder)
        return WaitStillBusy(m_am.dTickWait);
    if (!ReadInputs(m_dwInputs))
        return false;
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    return true;
}

bool CAmplitudeCharacteristicPage::Prompt(unsigned text)
{
    ShowMessage(plat::LoadString(text));
    // A stop that comes while the box is open shows as a cleared m_bBusy, so callers that would go
    // on must check the result.
    return m_bBusy != 0;
}

// The caller may use volts only with Reading::value, since it is filled before the checks and can
// hold the negative mark of a missing reading.
CAmplitudeCharacteristicPage::Reading CAmplitudeCharacteristicPage::Read(plat::UINT meter, double& volts)
{
    const bool selv = meter == UM_SELV;
    const long code = MeterCode(meter);
    // Dividing milliseconds by 500 gives two measurement times in seconds: 400 ms becomes a wait
    // of 0.8 s.
    const double wait = halvorsk::GetTime(code) / 500.0;
    if (m_am.bSettleBeforeRead && !WaitStillBusy(wait))
        return Reading::endTick;
    // The selective voltmeter gets 0 because its measuring time went into the shared record at
    // switch-on; the HF multimeter gets its code with the message.
    if (!RequestReadingSettled(meter, wait, selv ? 0 : int(code)))
        return Reading::endTick;
    volts = selv ? Records().SelVLevel() : Records().HfVoltage();
    (selv ? m_strSelV : m_strMeasured) = plat::Format("%0.3f", volts);
    UpdateDataGuarded(plat::FALSE);
    // A negative voltage stands for no reading. Each one ends the tick for another try, until
    // BadReading reports that the allowed number in a row is used up.
    if (volts < 0.0)
        return BadReading() ? Reading::noValue : Reading::endTick;
    GoodReading();
    // A missing reading is no small one: only a reading moves the range.
    if (m_am.bAutoRange && AutoRange(meter, volts, CMD_READ_U, 2.0)) {
        SendMessageToFrame(meter, CMD_READ_U, 0);
        WaitStillBusy(2.0);
        return Reading::endTick;
    }
    return Reading::value;
}

void CAmplitudeCharacteristicPage::Climb()
{
    if (m_bAsk) {
        StartPoint();
        return;
    }
    double volts = 0.0;
    const Reading reading = Read(UM_HFMULT, volts);
    if (reading == Reading::endTick)
        return;
    // With bClimbOnWithoutInput the level rises despite the missing readings, and the generator's
    // maximum then bounds the climb.
    if (reading == Reading::noValue && !m_am.bClimbOnWithoutInput) {
        StopWithMessage("Не смогли измерить параметр за 20 циклов, проверьте подключение и параметры проверки - "
                        "затем повторите");
        return;
    }
    // With the default share of 0.975 and no margin, a target of 2.0 V counts as reached from 1.95
    // V. The level is not raised again after that.
    if (reading == Reading::value && volts >= m_am.dReachedShare * m_dTarget - m_am.dReachedMargin) {
        InputReached(volts);
        return;
    }
    StepLevel();
}

// The point's first tick: its target, the range for it, and the level one step below 0.9·T
// raised by the step at once.
void CAmplitudeCharacteristicPage::StartPoint()
{
    // Cleared before the prompt, so the message appears once for a point and later ticks go on to
    // measure.
    m_bAsk = false;
    if (m_am.nInputPrompt && !Prompt(m_am.nInputPrompt))
        return;
    m_dTarget = Target(m_nLevelIndex);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_am.hfRanges.Of(m_dTarget));
    // For a target of 0.5 V and a divisor of 50 the step is 0.01 V: the level is set to 0.44 V and
    // StepLevel sends 0.45 V. For 0.02 V the quotient 0.0004 is below the default least step, so
    // 0.001 V is used.
    m_dStep = std::max(m_dTarget / m_am.dStepDivisor, m_am.dMinStep);
    m_dLevel = 0.9 * m_dTarget - m_dStep;
    StepLevel();
}

void CAmplitudeCharacteristicPage::InputReached(double volts)
{
    // Counted up before storing, so the first point goes to cell 11 and the fifth to cell 15.
    // ReadOutput's helpers rely on the index already being the point's number, 1 to 5.
    ++m_nLevelIndex;
    m_strCell[size_t(10 + m_nLevelIndex)] = plat::Format("%0.3f", volts);
    // Stepping is off while the outputs are read, which holds the generator at the level that
    // reached the target; m_bAsk lets the next step show its prompt.
    m_bStepping = false;
    m_bAsk = true;
    OnNext();
    UpdateDataGuarded(plat::FALSE);
}

void CAmplitudeCharacteristicPage::ReadOutput(int row)
{
    const CAmplitudeOutputRule& output = m_am.outputs[size_t(row)];
    if (m_bAsk) {
        m_bAsk = false;
        // A prompt takes up the whole tick, so the reading starts on the next one; without a
        // prompt the reading follows in this same tick.
        if (output.nPrompt) {
            Prompt(output.nPrompt);
            return;
        }
    }
    if (!output.nMeter) {
        TakeComparator();
        return;
    }
    double volts = 0.0;
    Reading reading = Read(output.nMeter, volts);
    // The first reading only serves to choose the range: the HF multimeter is set for that voltage
    // and read again, and the second result is the one that counts. If that ends the tick, nothing
    // is stored and the next tick repeats both.
    if (reading == Reading::value && volts > kLeastOutput && output.bRangeByReading) {
        // The host forgets the reading of the old range: the reading is asked for again.
        SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, m_am.hfRanges.Of(volts));
        reading = Read(UM_HFMULT, volts);
    }
    if (reading == Reading::noValue) {
        StopWithMessage("Не смогли измерить параметр за 20 циклов, проверьте подключение и параметры проверки - "
                        "затем повторите");
        return;
    }
    if (reading == Reading::value && volts > kLeastOutput)
        StoreOutput(row, volts);
}

void CAmplitudeCharacteristicPage::StoreOutput(int row, double volts)
{
    const std::string text = plat::Format("%0.3f", volts);
    m_graph.ChangeColor(m_am.outputs[size_t(row)].colour);
    double x = m_dTarget, y = volts;
    m_graph.AddPointToColl(x, y, 0, 1, 0, 0);
    m_graph.ShowGraph();
    RecordPair(text);
    // The index is 1 to 5 here, hence the minus one: the second row's third point goes to cell 6 -
    // 1 + 3 = 8.
    m_strCell[size_t(kFirstRowCell[row] - 1 + m_nLevelIndex)] = text;
    UpdateDataGuarded(plat::FALSE);
    // After the first row the level stays held for the second; after the second row the point is
    // finished.
    if (row == 0) {
        m_bAsk = true;
        OnNext();
    } else {
        NextPoint();
    }
}

// D1 as this tick read it: bit 1 clear is a closed comparator.
void CAmplitudeCharacteristicPage::TakeComparator()
{
    const std::string text = halvorsk::GetBit(m_dwInputs, 1) == 0 ? "замкнут" : "не замкнут";
    RecordPair(text);
    // The state goes into the second row whichever row asked for it, and the point ends here, so
    // the comparator belongs in the second entry of outputs.
    m_strCell[size_t(kFirstRowCell[1] - 1 + m_nLevelIndex)] = text;
    UpdateDataGuarded(plat::FALSE);
    NextPoint();
}

void CAmplitudeCharacteristicPage::RecordPair(const std::string& value)
{
    // Pairs run on through both rows of each point: with a record from cell 17, the first pair
    // fills 17 and 18 and the fourth 23 and 24. A full run makes ten pairs, so it needs 20 cells;
    // a pair that does not fit is left out without a message.
    const int cell = m_am.nRecordCell + 2 * m_nPairIndex;
    if (!m_am.nRecordCell || cell + 1 >= m_nCells)
        return;
    m_strCell[size_t(cell)] = plat::Format("%0.3f", m_dTarget);
    m_strCell[size_t(cell + 1)] = value;
    ++m_nPairIndex;
}

void CAmplitudeCharacteristicPage::NextPoint()
{
    m_nPoint = 1;
    SetCurrentPoint(m_nPoint);
    m_bAsk = true;
    m_bStepping = true;
    // The index counts finished points, so the run ends itself after the fifth; otherwise the next
    // tick starts a new climb.
    if (m_nLevelIndex >= kPoints) {
        m_bBusy = 0;
        OnStartStop();
    }
}

void CAmplitudeCharacteristicPage::StepLevel()
{
    if (!m_bStepping)
        return;
    m_dLevel += m_dStep;
    // The limit is checked before anything is sent: with a maximum of 10 V, a level of 9.95 V and
    // a step of 0.1 V, the run stops and 10.05 V never reaches the generator.
    if (m_dLevel > m_dUpper) {
        StopWithMessage(plat::Format("Напряжение на выходе вышло за границы рабочего диапазона (%0.3f...%0.3f В), "
                                     "\nпроверьте правильность подключения",
                                     0.0, m_dUpper));
        return;
    }
    // The texts are filled first because SendGeneratorOutput updates the form; the other way
    // round, the form would lag a step behind.
    ShowLevel();
    SendGeneratorOutput();
}

void CAmplitudeCharacteristicPage::SendGeneratorOutput()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
}

void CAmplitudeCharacteristicPage::ShowLevel()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreqKHz = plat::Format("%0.3f", m_dFreq / 1000.0);
}

// The run is ended after the user closes the message. Callers must return straight afterwards,
// since the run's state has been reset by then.
void CAmplitudeCharacteristicPage::StopWithMessage(const std::string& text)
{
    ShowMessage(text);
    m_bBusy = 0;
    OnStartStop();
}
