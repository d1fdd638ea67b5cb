// CPageProv112: Uч, then the edges of the response at a held level.
#include "PageProv112.h"

#include "ContactIndicatorRule.h"
#include "MeasurementHelpers.h"
#include "PageControls.h"
#include "PageProtocolView.h"
#include "PvzuReceiverRules.h"
#include "RangeByLevel.h"
#include "SensitivityOffer.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
constexpr double kEdgeOffset = 5000.0;  // Hz from the working frequency
constexpr double kLastFreqStep = 5.0;   // Hz: a step this small ends an edge
constexpr int kMissesBeforeGoingOn = 10;
const CRangeByLevel kUsensRanges{{0.2, 2.0, 20.0, 1e300}, {3, 4, 5}, 2};

CFirstLinePageRule Page112PageRule()
{
    CFirstLinePageRule rule;
    rule.ids = kDastrelIds;
    rule.timer = CPageTimerRule::MeasureTime(1, 0.5);
    rule.dStartWaitTimes = 0.0;
    rule.instruments = {UM_LFMULT, UM_HFMULT, UM_HFGEN, UM_RELAYS};
    rule.setupControls = {kDastrelIds.Cell(0), kDastrelIds.Cell(9)};
    return rule;
}

plat::DialogTemplate Page112Dialog()
{
    using P = CPageProv112;
    using C = DialogControl;
    struct Row {
        const char* label;
        const char* unit;
        int y;
    };
    constexpr Row kRows[] = {{"Рабочая частота", "кГц", 14}, {"Uч на рабочей частоте", "В", 30}, {"f1", "кГц", 62},
                             {"df = (f2-f1)", "Гц", 78},     {"f2", "кГц", 94}};
    plat::DialogTemplate dialog{342, 236, {FrameBox(kDastrelIds, {4, 4, 334, 228})}};
    dialog.items.push_back({C::group, P::IDC_EDGES, {8, 50, 190, 62}, ""});
    for (int cell = 0; cell < 5; ++cell) {
        const Row& row = kRows[cell];
        const int labelId = cell == 1 ? int(P::IDC_USENS_LABEL) : int(IDC_STATIC);
        dialog.items.push_back({C::label, labelId, {14, row.y + 2, 100, 8}, row.label});
        dialog.items.push_back(CellEditItem(kDastrelIds, cell, {116, row.y, 56, 12},
                                            cell == 0 ? 0 : plat::WS_DISABLED));
        dialog.items.push_back({C::label, IDC_STATIC, {176, row.y + 2, 18, 8}, row.unit});
    }
    // The band's group and the cells no run writes lie outside the page.
    dialog.items.push_back({C::group, P::IDC_BAND, {400, 14, 100, 70}, "Полоса пропускания", nullptr, plat::WS_HIDDEN});
    for (int cell = 5; cell < 10; ++cell)
        dialog.items.push_back(CellEditItem(kDastrelIds, cell, {410, 24 + 12 * (cell - 5), 50, 10}, plat::WS_HIDDEN));
    const std::vector<plat::DialogItem> rest = {
        {C::label, IDC_STATIC, {210, 16, 120, 8}, "состояние входа D1 (КОМП)"},
        {C::label, P::IDC_D1, {210, 28, 24, 14}, "contact"},
        {C::label, P::IDC_NOTICE, {210, 50, 120, 40},
         "Внимание!!!\n Не найдена чувствительность приемника Uч осн, необходимо выполнить \"проверку "
         "чувствительности приемника\"", nullptr, plat::WS_HIDDEN},
        {C::group, P::IDC_HINT, {8, 118, 326, 26}, ""},
        {C::group, IDC_STATIC, {8, 148, 326, 58}, "Параметры для выдачи"},
        {C::label, IDC_STATIC, {14, 160, 120, 8}, "U на вх ЛФ"},
        MeasuredLabel(kDastrelIds, {136, 160, 40, 8}, "0"),
        {C::label, IDC_STATIC, {178, 160, 10, 8}, "В"},
        {C::label, IDC_STATIC, {14, 174, 120, 8}, "Выдаем ВЧ генератором, U = "},
        {C::label, P::IDC_LEVEL, {136, 174, 40, 8}, ""},
        {C::label, IDC_STATIC, {178, 174, 10, 8}, "В"},
        {C::label, IDC_STATIC, {14, 188, 120, 8}, "Выдаем ВЧ генератором, F = "},
        {C::label, P::IDC_FREQ, {136, 188, 40, 8}, ""},
        {C::label, IDC_STATIC, {178, 188, 16, 8}, "кГц"},
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    AddRunButtons(dialog.items, kDastrelIds, {.y = 212});
    return dialog;
}

// D1's trip at point 1: the level climbs 0.1 V a tick, a tenth of it after the first trip, and
// counts once held for five ticks.
CTripSearchRule Page112SearchRule()
{
    return {.bEveryOtherTick = false, .dFineDivisor = 10.0, .dMinStep = 0.0, .nHeldTicks = 5,
            .bInitialFromFirstTick = false, .nCheckedInputs = 1};
}

}  // namespace

CPageProv112::CPageProv112(int mode, CHostConnection* host)
    : CFirstLinePage(IDD, 10, Page112PageRule(), 50, host), m_nMode(mode), m_search(Page112SearchRule())
{
    setWindowTitle(QStringLiteral("Проверка"));
}

int CPageProv112::RangeOfUsens(double volts) { return kUsensRanges.Of(volts); }

void CPageProv112::BuildTemplate() { plat::BuildDialogTemplate(*this, Page112Dialog()); }

void CPageProv112::DoDataExchange(plat::CDataExchange* pDX)
{
    CFirstLinePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_LEVEL, m_strLevel);
    plat::DDX_Text(pDX, IDC_FREQ, m_strFreq);
}

long CPageProv112::Tizm() { return Records().MeasureTimeCode(2); }
long CPageProv112::TizmLf() { return Records().MeasureTimeCode(1); }

void CPageProv112::OnFirstActivation()
{
    CreateContactOverControl(&m_contactD1, IDC_D1);
    DressContact(m_contactD1, {IDC_D1, 2, 1, 0});
    m_contactD1.setEnabled(false);
    AskForSensitivity();
    TakeHeaderFrequency(CHeaderField::receive, TakenFrequency::changed);
    SetDlgItemText(IDC_EDGES, QString::fromUtf8(m_nMode == 1 ? "Избирательность" : "Полоса пропускания"));
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::AskForSensitivity()
{
    if (m_dUsens >= 1e-12)
        return;
    const std::optional<double> found = OfferedBasicSensitivity(ProtocolView(), kSensitivityType);
    if (!found)
        return;
    m_dUsens = *found;
    m_strCell[1] = plat::Format("%0.3f", *found);
    for (int i = 2; i <= 8; ++i)
        m_strCell[size_t(i)] = "не изм.";
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::OnKillFocusFrequency()
{
    UpdateDataGuarded(plat::TRUE);
    m_dUsens = -9999.0;
    m_strCell[1] = "не изм.";
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::ResetResults()
{
    m_bAdjusting = false;
    m_nNoValue = 0;
    for (int i = m_dUsens > 0.0 ? 2 : 1; i <= 8; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

bool CPageProv112::ValidateStart()
{
    m_dFreq = WorkingFrequency();
    m_dFreqStep = 1000.0;
    m_dLevel = 0.0;
    m_dStep = 0.1;
    return true;
}

double CPageProv112::WorkingFrequency() const
{
    return std::clamp(std::atof(m_strCell[0].c_str()) * 1000.0, double(m_pSetup->m_dHFreqMin),
                      double(m_pSetup->m_dHFreqMax));
}

bool CPageProv112::InBand(double hertz) const
{
    return hertz >= double(m_pSetup->m_dHFreqMin) && hertz <= double(m_pSetup->m_dHFreqMax);
}

void CPageProv112::PrepareRun()
{
    m_search.m_nInit[0] = 1;
    m_search.Start(0.0, 0.1, 0.0, double(m_pSetup->m_dHGenUMax));
    m_bTowards = false;
}

void CPageProv112::SwitchOnInstruments()
{
    const int tizm = int(Tizm());
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(TizmLf()));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    if (m_dUsens > 1e-12) {
        m_nPoint = kPointUsensKnown;
    } else {
        m_dUsens = 0.0;
        m_nPoint = 1;
    }
    m_dStep = std::max(m_dUsens, 0.1);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, RangeOfUsens(m_dUsens));
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    ShowLevelAndFrequency();
    WaitStillBusy(halvorsk::GetTime(TizmLf()) / 500.0);
    m_search.m_bCheckInitial = 1;
}

void CPageProv112::ShowLevelAndFrequency()
{
    m_strLevel = plat::Format("%0.3f", m_dLevel);
    m_strFreq = plat::Format("%0.3f", m_dFreq / 1000.0);
}

void CPageProv112::SendGeneratorOutput()
{
    m_dLevel = std::clamp(m_dLevel, double(m_pSetup->m_dHGenUMin), double(m_pSetup->m_dHGenUMax));
    m_dFreq = std::clamp(m_dFreq, double(m_pSetup->m_dHFreqMin), double(m_pSetup->m_dHFreqMax));
    ShowLevelAndFrequency();
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    UpdateDataGuarded(plat::FALSE);
    WaitStillBusy(halvorsk::GetTime(TizmLf()) / 300.0);
}

void CPageProv112::OnStopRun()
{
    m_bAdjusting = false;
    m_search.m_bStepping = 0;
    m_search.m_bCheckInitial = 0;
    m_contactD1.SetOnOffContact(2);
    m_strMeasured.clear();
    m_strLevel.clear();
    m_strFreq.clear();
}

void CPageProv112::OnTick()
{
    if (!ReadInputs(m_dwInputs))
        return;
    if (!m_search.CheckInitial(m_dwInputs)) {
        ShowMessage("Внимание!!!  \nНевозможно начать проверку, так как контакт D1 находится в замкнутом "
                    "состоянии ! \nПроверьте схему соединения.");
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    m_contactD1.SetOnOffContact(short(halvorsk::GetBit(m_dwInputs, 1)));
    UpdateDataGuarded(plat::FALSE);
    if (m_nPoint == kPointUsensKnown) {
        StartEdges(m_dUsens * (m_nMode == 1 ? 10.0 : 2.0) * 4.0);
        m_bBusy = 0;
        return;
    }
    if (Read()) {
        const bool tripped = m_search.IsTripped(m_dwInputs, 1);
        if (m_nPoint == 1)
            FindUsens(tripped);
        else if (!HoldLevel())
            SearchEdge(tripped, m_nPoint == 2 ? 1.0 : -1.0);
    }
    m_bBusy = 0;
}

bool CPageProv112::Read()
{
    const long tizm = Tizm();
    if (!RequestReadingSettled(UM_HFMULT, halvorsk::GetTime(tizm) / 500.0, int(tizm)))
        return false;
    m_dValue = Records().HfVoltage();
    if (m_dValue < 0.0) {
        if (++m_nNoValue < kMissesBeforeGoingOn)
            return false;
        m_nNoValue = 0;
    } else {
        m_nNoValue = 0;
    }
    if (AutoRange(UM_HFMULT, m_dValue, CMD_READ_U, 2.0))
        return false;
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    UpdateDataGuarded(plat::FALSE);
    return true;
}

void CPageProv112::FindUsens(bool tripped)
{
    const CTripSearch::Action action = m_search.OnTick(tripped);
    if (action == CTripSearch::Action::outOfRange) {
        ShowMessage(plat::Format(pvzu::kLevelOutOfRange, m_search.m_dLower, m_search.m_dUpper));
        WaitStillBusy(0.1);
        m_dLevel = m_search.m_dLevel;
        m_bBusy = 0;
        OnStartStop();
        SendGeneratorOutput();
        return;
    }
    if (action != CTripSearch::Action::measure) {
        if (action != CTripSearch::Action::held && action != CTripSearch::Action::waited) {
            m_dLevel = m_search.m_dLevel;
            SendGeneratorOutput();
        }
        return;
    }
    // Uч осн is never a missing reading: the search holds and reads again.
    if (m_dValue < 0.0) {
        m_search.m_bConfirming = true;
        return;
    }
    m_dUsens = m_dValue;
    OnRecord();
    StartEdges(2.0 * Target());
}

// Point 2 from 5 kHz below the working frequency, the level at `level` to begin with.
void CPageProv112::StartEdges(double level)
{
    m_bTowards = false;
    m_nPoint = 1;
    OnNext();
    m_dStep = std::max(m_dUsens, 0.1);
    m_dFreq = WorkingFrequency() - kEdgeOffset;
    m_dFreqStep = 1000.0;
    m_dLevel = level;
    m_nNoValue = 0;
    SendGeneratorOutput();
}

bool CPageProv112::HoldLevel()
{
    const double target = Target();
    const double divisor = m_nMode == 1 ? 5.0 : 15.0;
    m_bAdjusting = m_dValue < 0.95 * target || m_dValue > 1.05 * target;
    if (!m_bAdjusting)
        return false;
    m_dLevel += (m_dValue < 0.95 * target ? 1.0 : -1.0) * m_dStep / divisor;
    m_nNoValue = 0;
    SendGeneratorOutput();
    return true;
}

// One move of the edge's search; `towards` is the direction of the working frequency (+1 from
// below, -1 from above).
void CPageProv112::SearchEdge(bool tripped, double towards)
{
    if (!tripped) {
        m_bTowards = true;
        m_dFreq += towards * m_dFreqStep;
    } else if (!m_bTowards) {
        m_dFreq -= towards * m_dFreqStep;
    } else {
        m_bTowards = false;
        const double crossed = m_dFreq;
        m_dFreq -= towards * m_dFreqStep;
        m_dFreqStep /= 10.0;
        if (m_dFreqStep <= kLastFreqStep) {
            m_dFreq = crossed;
            OnRecord();
            if (m_nPoint == 3) {
                OnNext();
                m_bBusy = 0;
                OnStartStop();
                return;
            }
            m_dFreq = WorkingFrequency() + kEdgeOffset;
            m_dFreqStep = 1000.0;
            OnNext();
        }
    }
    m_nNoValue = 0;
    SendGeneratorOutput();
}

void CPageProv112::Record(int point, double value)
{
    const auto kHz = [](double hertz) { return plat::Format("%0.3f", hertz / 1000.0); };
    if (point == 1) {
        m_strCell[1] = plat::Format("%0.3f", value);
    } else if (point == 2 && InBand(m_dFreq)) {
        m_strCell[2] = kHz(m_dFreq);
    } else if (point == 3 && InBand(m_dFreq)) {
        m_strCell[4] = kHz(m_dFreq);
        const double f1 = std::atof(m_strCell[2].c_str()) * 1000.0;
        m_strCell[3] = plat::Format("%0.1f", std::abs(m_dFreq - f1));
        m_strCell[6] = plat::Format("%0.3f", (m_dFreq + f1) / 2000.0);
    } else if (point == 4) {
        m_strCell[6] = kHz(m_dFreq);
    } else if (point == 5) {
        m_strCell[7] = kHz(m_dFreq);
        const double centre = std::atof(m_strCell[6].c_str()) * 1000.0;
        if (InBand(centre))
            m_strCell[8] = plat::Format("%0.1f", std::abs(m_dFreq - centre));
    }
    CFirstLinePage::Record(point, value);
}

void CPageProv112::SetCurrentPoint(int point)
{
    // "Дальше" and "Записать" stay disabled; "Назад" works while the page runs.
    EnableDlgItem(kDastrelIds.nBack, IsRunning());
    EnableDlgItem(kDastrelIds.nNext, false);
    EnableDlgItem(kDastrelIds.nRecord, false);
    static constexpr int kCellOfPoint[] = {-1, 1, 2, 4, 6, 7};
    for (int i = 0; i < 10; ++i)
        if (auto* edit = CellEdit(i))
            edit->setStyleSheet(point >= 1 && point <= 5 && kCellOfPoint[point] == i
                                    ? QStringLiteral("color: #FF0000; background: #0000FF;")
                                    : QString());
    if (auto* reading = GetDlgItem(kDastrelIds.nMeasured))
        reading->setStyleSheet(m_bAdjusting ? QStringLiteral("color: #FF0000; background: #0000FF;") : QString());
    const char* what = point == 1 ? "Uч на рабочей частоте"
                       : point == 2 || point == 3 ? (m_nMode == 1 ? "Избирательность" : "Полоса пропускания")
                       : point == 4 || point == 5 ? "Полоса пропускания"
                                                  : "";
    SetDlgItemText(IDC_HINT, point == 0 ? QString() : QString::fromUtf8(plat::Format("Измеряем %s", what)));
}

}  // namespace dastrel
