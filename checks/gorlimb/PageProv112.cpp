// CPageProv112: the channels' nine points, the board prompts and the norms.
#include "PageProv112.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>
#include <cstdlib>

namespace gorlimb {

namespace {

// Measures filter attenuation point by point and judges each value against a table of norms.
// ValidateStart lists the cells of the ticked channels, nine in a row per channel, and m_nPoint is
// a 1-based position in that list, 0 meaning no current cell. A tick tunes the generator, waits,
// reads the meter, stores the cell's text and norm flag, then lets the walk move on. The cell
// number, channel * kPoints + point, indexes the texts, the norm flags and the edits' control ids
// alike, so these must keep one order.
constexpr int kMeterTime = 1;  // the LF multimeter's element of the measurement times
constexpr int kGeneratorTime = 2;
constexpr int kMisses = 10;

struct PointRule {
    double dOffset;  // Hz from the carrier
    double dLevel;   // V
    double dLow, dHigh;  // the norm, dB
};
// Stands for no upper bound: no positive reading gives an attenuation near 1e9 dB, so the points
// at ±80 and ±90 Hz are judged by their lower bound alone.
constexpr double kNone = 1e9;
// A row's place is the point number that Offset, Level and Passes index by. kHeads follows the
// same order, so a row moved here must move there too.
constexpr PointRule kPointRules[CPageProv112::kPoints] = {
    {0, 2, 7, 9},       {-35, 2, 10, 12},    {-45, 2, 12, 14}, {-80, 5, 17, kNone}, {-90, 5, 19, kNone},
    {35, 2, 10, 12},    {45, 2, 12, 14},     {80, 5, 17, kNone}, {90, 5, 19, kNone},
};
const char* const kHeads[CPageProv112::kPoints] = {"0", "-35", "-45", "-80", "-90", "+35", "+45", "+80", "+90"};
const char* const kChannelLabels[CPageProv112::kChannels] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7",
                                                             " 8", " 9", "10", "11", "12", "13", "14"};

// A text starting with 'T' marks a cell that holds no result yet, which OnFirstActivation leaves
// unjudged. The empty test comes first because front() on an empty string is undefined.
bool IsInitial(const std::string& text) { return !text.empty() && text.front() == 'T'; }

CPageProvRule Page112PageRule()
{
    CPageProvRule rule{CPageTimerRule::MeasureTime(kMeterTime, 0.5), kMisses, {UM_LFMULT, UM_LFGEN}};
    return rule;
}

}  // namespace

// The norm flags start at 1, so a cell counts as within its norm until something judges it.
CPageProv112::CPageProv112(CHostConnection* host)
    : CPageProv(IDD, kChannels * kPoints, Page112PageRule(), kChannels * kPoints, host),
      m_channels(*this, {IDC_FIRST_CHANNEL, kChannels, IDC_ALL, IDC_NONE, IDC_START_STOP}),
      m_bNorm(size_t(kChannels * kPoints), 1)
{
    setWindowTitle(QStringLiteral("Проверка частотных характеристик рабочего затухания фильтров Ф.вых."));
}

double CPageProv112::Offset(int point) { return kPointRules[point].dOffset; }

double CPageProv112::Level(int point) { return kPointRules[point].dLevel; }

bool CPageProv112::Passes(int point, double attenuation)
{
    return attenuation >= kPointRules[point].dLow && attenuation <= kPointRules[point].dHigh;
}

// At level 2 V a reading of 0.4 V gives 20 * log10(1.0 / 0.4) = 7.96 dB, inside point 0's 7 to 9.
// The reading must be above zero, which OnTick checks before calling.
double CPageProv112::Attenuation(double level, double reading) { return 20.0 * std::log10(level * 0.5 / reading); }

std::string CPageProv112::Caption(int channel)
{
    return plat::Format(plat::LoadString(kChannelCaption).c_str(), channel + 1);
}

// Channels 2k and 2k + 1 share board k, shown to the user as 2k + 1 and 2k + 2. After channel 2,
// channel 3 gets the bare caption; if channel 2 was not ticked and channel 1 came last, 3 - 1 = 2
// and the prompt asks for the board of channels 3 and 4.
std::string CPageProv112::BoardText(int channel, int lastChannel)
{
    // The other channel of the board was measured just before: the board is out already.
    if (channel % 2 != 0 && channel - lastChannel <= 1)
        return Caption(channel);
    const int board = channel / 2;
    return plat::Format(plat::LoadString(kBoardPrompt).c_str(), 2 * board + 1, 2 * board + 2);
}

void CPageProv112::CheckNorm(int point, int channel, double attenuation)
{
    if (point < 0 || point >= kPoints || channel < 0 || channel >= kChannels)
        return;
    m_bNorm[size_t(channel * kPoints + point)] = Passes(point, attenuation);
}

// Turns the run's position into a cell of the grid, or -1 when there is no current one. With
// channels 0 and 2 ticked the list holds 0..8 and 18..26, so m_nPoint 10 is cell 18: channel 2,
// point 0.
int CPageProv112::CurrentCell() const
{
    const int row = m_nPoint - 1;
    return row >= 0 && row < int(m_cells.size()) ? m_cells[size_t(row)] : -1;
}

void CPageProv112::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 432, 262}},
        {DialogControl::label, plat::IDC_STATIC, {10, 12, 40, 8}, "Команда"},
        {DialogControl::label, plat::IDC_STATIC, {52, 12, 240, 8}, "Затухание, дБ, при отстройке от Fком, Гц"},
        {DialogControl::group, plat::IDC_STATIC, {316, 12, 114, 92}, "Выдаем и измеряем"},
        {DialogControl::label, plat::IDC_STATIC, {322, 26, 50, 8}, "НЧ генератор"},
        {DialogControl::edit, IDC_LEVEL, {322, 36, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {364, 38, 10, 8}, "В"},
        {DialogControl::edit, IDC_FREQUENCY, {376, 36, 36, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {414, 38, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {322, 58, 70, 8}, "НЧ вольтметр"},
        {DialogControl::edit, IDC_READING, {322, 68, 40, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {364, 70, 10, 8}, "В"},
        {DialogControl::button, IDC_ALL, {316, 170, 54, 14}, "Все"},
        {DialogControl::button, IDC_NONE, {376, 170, 54, 14}, "Сбросить"},
        {DialogControl::button, IDC_BACK, {316, 194, 54, 14}, "Назад", nullptr, plat::WS_DISABLED},
        {DialogControl::button, IDC_NEXT, {376, 194, 54, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::button, IDC_RECORD, {316, 214, 54, 14}, "Записать", nullptr, plat::WS_DISABLED},
        {DialogControl::button, IDC_START_STOP, {316, 246, 54, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {376, 249, 12, 8}, "|"},
    };
    for (int point = 0; point < kPoints; ++point)
        items.push_back({DialogControl::label, plat::IDC_STATIC, {40 + 30 * point, 24, 28, 8}, kHeads[point], nullptr,
                         plat::SS_CENTER});
    for (int channel = 0; channel < kChannels; ++channel) {
        const int y = 36 + 16 * channel;
        items.push_back({DialogControl::check, IDC_FIRST_CHANNEL + channel, {10, y + 1, 28, 10}, kChannelLabels[channel]});
        // The control ids run on in cell order, because Repaint reaches the edits from
        // IDC_FIRST_CELL by cell number.
        for (int point = 0; point < kPoints; ++point)
            items.push_back({DialogControl::edit, IDC_FIRST_CELL + channel * kPoints + point, {40 + 30 * point, y, 28, 12},
                             "", nullptr, plat::ES_READONLY});
    }
    plat::BuildDialogTemplate(*this, {440, 270, items});
}

plat::BOOL CPageProv112::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Notifications other than clicks go to the base class untouched, as do clicks on buttons this
    // page does not handle itself.
    if (plat::HIWORD(wParam) != plat::BN_CLICKED)
        return CPageProv::OnPageCommand(wParam, lParam);
    const int id = plat::LOWORD(wParam);
    if (m_channels.OnClick(id))
        return plat::TRUE;
    if (id == IDC_NEXT || id == IDC_BACK) {
        EnableDlgItem(IDC_RECORD, false);
        MovePoint(id == IDC_NEXT ? 1 : -1);
    } else if (id == IDC_RECORD) {
        UpdateDataGuarded(plat::FALSE);
    } else {
        return CPageProv::OnPageCommand(wParam, lParam);
    }
    return plat::TRUE;
}

// Moves m_nPoint alone; the generator follows when SetUpPoint next runs. Back at point 0 and Next
// at point 8 do nothing, so the buttons cannot cross into another channel, which may belong to a
// board that is not out.
void CPageProv112::MovePoint(int step)
{
    const int cell = CurrentCell();
    if (cell < 0)
        return;
    // The point stays among the channel's nine: the run's cells hold each channel's in a row.
    const int point = cell % kPoints + step;
    if (point >= 0 && point < kPoints)
        m_nPoint += step;
}

void CPageProv112::OnFirstActivation()
{
    m_channels.TickAll(true);
    // Results already held in the cells are judged again from their text, since the flags start at
    // 1 whatever the cells hold.
    for (int cell = 0; cell < m_nCells; ++cell)
        if (!IsInitial(m_strCell[size_t(cell)]))
            CheckNorm(cell % kPoints, cell / kPoints, std::atof(m_strCell[size_t(cell)].c_str()));
    m_channels.OnClick(IDC_FIRST_CHANNEL);
    Repaint();
}

// Fixes the run's cells from the boxes ticked now. The nine points of a channel must stay adjacent
// and in order, as MovePoint steps through the list on that basis. With no channel ticked the list
// is empty and the start is refused.
bool CPageProv112::ValidateStart()
{
    m_cells.clear();
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_channels.Ticked(channel))
            for (int point = 0; point < kPoints; ++point)
                m_cells.push_back(channel * kPoints + point);
    UpdateDataGuarded(plat::TRUE);
    return !m_cells.empty();
}

// Needs the list built by ValidateStart, whose length sets the walk's. The last channel of -1
// makes even an odd first channel get the full board prompt: for channel 1, 1 - (-1) = 2.
void CPageProv112::ResetResults()
{
    m_walk.emplace(static_cast<CCheckPageKit&>(*this), CRowWalkRule{int(m_cells.size()), 1});
    m_walk->Start();
    m_dLevel = 2.0;
    m_nLastChannel = -1;
}

void CPageProv112::SwitchOnInstruments()
{
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kMeterTime)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.1f", m_dLevel)));
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kGeneratorTime)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, 1);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, 0);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    m_channels.Enable(false);
    EnableDlgItem(IDC_NEXT, true);
    EnableDlgItem(IDC_BACK, true);
}

void CPageProv112::OnStopRun()
{
    // Cleared before the repaint, so that CurrentCell gives -1 and no cell is shown as current.
    m_nPoint = 0;
    m_channels.Enable(true);
    for (int id : {IDC_NEXT, IDC_BACK, IDC_RECORD})
        EnableDlgItem(id, false);
    for (int id : {IDC_LEVEL, IDC_FREQUENCY, IDC_READING})
        SetDlgItemText(id, QString());
    Repaint();
}

// Sets up whatever cell is current, so a step by Next or Back needs no tuning of its own. The
// message box comes first: the generator gets the new frequency only after the user has answered
// the prompt.
void CPageProv112::SetUpPoint()
{
    const int cell = CurrentCell(), channel = cell / kPoints, point = cell % kPoints;
    if (point == 0)
        plat::MessageBox(this, BoardText(channel, m_nLastChannel), Caption(channel), plat::MB_ICONINFORMATION);
    // For example, channel 2 at point 1 gives 1380 + 240 - 35 = 1585 Hz.
    m_dFreq = Carrier(channel) + Offset(point);
    SetDlgItemText(IDC_FREQUENCY, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
    // The level changes at points 1, 4, 6 and 8 only; the others keep the one before.
    if (point == 0 || point == 3 || point == 5 || point == 7)
        m_dLevel = Level(point);
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.1f", m_dLevel)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    Repaint();
}

// One attempt at the current point. A wait or read that returns false ends the tick at once, with
// nothing stored and the walk not advanced.
void CPageProv112::OnTick()
{
    SetUpPoint();
    const double t = MeterTimeMs(kMeterTime);
    if (!WaitStillBusy(t / 300.0) || !WaitStillBusy(t / 300.0))
        return;
    if (!ReadLfVoltageSettled(0, t / 500.0, m_dReading))
        return;
    SetDlgItemText(IDC_READING, QString::fromStdString(plat::Format("%0.3f", m_dReading)));
    // Zero or less cannot go into the logarithm and counts as a miss. Until the misses run out the
    // point stays current and is set up again at the next tick.
    if (m_dReading > 0.0) {
        GoodReading();
        const double attenuation = Attenuation(m_dLevel, m_dReading);
        StorePoint(plat::Format("%0.1f", attenuation), attenuation, true);
    } else if (BadReading()) {
        // No reading after the tenth: the point is not measured, and not judged.
        StorePoint("не изм.", 0.0, false);
    } else {
        m_bBusy = 0;  // read again at the next tick
        return;
    }
    // Taken before the walk advances, while CurrentCell still names the cell just measured;
    // BoardText compares the next channel with it.
    m_nLastChannel = CurrentCell() / kPoints;
    // The callback is empty because SetUpPoint tunes the generator at the start of the next tick.
    switch (m_walk->Advance([](int) {}, 0.0)) {
    case CRowWalk::Next::pastLast: OnStartStop(); return;
    case CRowWalk::Next::stopped: return;
    case CRowWalk::Next::retuned: break;
    }
    m_bBusy = 0;
}

// Judges the unrounded attenuation, not the text: 9.04 dB at point 0 shows as 9.0 but fails the 7
// to 9 norm. An unjudged point gets flag 1, which also clears a failure left by an earlier run.
void CPageProv112::StorePoint(const std::string& text, double attenuation, bool judged)
{
    const int cell = CurrentCell();
    m_strCell[size_t(cell)] = text;
    if (judged)
        CheckNorm(cell % kPoints, cell / kPoints, attenuation);
    else
        m_bNorm[size_t(cell)] = 1;
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv112::Repaint()
{
    // Stopped (point 0) there is no current cell, and the live edits turn back.
    m_painter.Paint(*this, IDC_FIRST_CELL, m_nCells, m_bNorm, CurrentCell(), {IDC_LEVEL, IDC_FREQUENCY, IDC_READING});
}

}  // namespace gorlimb
