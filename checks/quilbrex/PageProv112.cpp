// CPageProv112: the rows, the automatic edge search of the commands and the hand-tuned
// control frequencies.
#include "PageProv112.h"

#include "CustomDrawList.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "tagSetup.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace quilbrex {

namespace {

// The offsets above F0 (Hz) by table index: the commands, then the two control frequencies.
constexpr double kOffsets[CPageProv112::kTableSize] = {
    1140, 1260, 1380, 1500, 1620, 1740, 1860, 1980, 2100, 2220, 2340, 2460, 2580, 2700, 2820, 2940,
    1200, 1320, 1440, 1560, 1680, 1800, 1920, 2040, 2160, 2280, 2400, 2520, 2640, 2760, 3000, 2880,
    3060, 3180};
constexpr double kControlOffset = 3060;  // where a command row's generator comes from

struct WidthNorm {
    double low, high;
};
constexpr WidthNorm kCommandNorm = {44, 48};
constexpr WidthNorm kControlNorm = {154, 166};

constexpr double kStepHz = 1.0;
constexpr double kStepWait = 0.5;    // s after each step of a search
constexpr double kTuneWait = 0.1;    // s after the row's nominal frequency is set
constexpr double kInputWait = 0.001;  // s after the inputs are asked for

constexpr unsigned kPressStart = 32854;
constexpr unsigned kWrongScheme = 32795;
constexpr unsigned kLowerByHand = 32858;
constexpr unsigned kRaiseByHand = 32859;

constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);

QWidget* NewList(QWidget* parent)
{
    return new CCustomDrawList(parent);
}

bool Unfilled(const std::string& cell)
{
    return cell.empty() || cell.front() == 'T';
}

}  // namespace

CPageProv112::CPageProv112(CHostConnection* host)
    : CPageProv(IDD, kCells, {.timer = CPageTimerRule::MeasureTime(2, 0.5), .instruments = {UM_HFGEN}, .extraInstruments = {UM_RELAYS}}, kCells, host)
{
    m_bNorm.fill(1);
    setWindowTitle(QStringLiteral("Граничные частоты команд"));
}

double CPageProv112::TableOffset(int t)
{
    return t >= 0 && t < kTableSize ? kOffsets[t] : 0.0;
}

void CPageProv112::CheckNorm(int t, double width)
{
    if (t < 0 || t >= kTableSize)
        return;
    const WidthNorm& norm = t < kFirstControlRow ? kCommandNorm : kControlNorm;
    m_bNorm[size_t(t)] = width >= norm.low && width <= norm.high;
}

void CPageProv112::BuildTemplate()
{
    using plat::DialogControl;
    plat::BuildDialogTemplate(*this, {342, 226, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 218}},
        {DialogControl::custom, IDC_LIST, {12, 14, 318, 132}, "", nullptr, 0, NewList},
        {DialogControl::button, IDC_INVERT, {12, 150, 100, 14}, "Инвертировать выделение"},
        {DialogControl::group, 1136, {150, 148, 180, 32}, "Выдаем ВЧ генератор"},
        {DialogControl::edit, IDC_LEVEL, {158, 162, 34, 12}},
        {DialogControl::label, 1137, {195, 164, 8, 8}, "В"},
        {DialogControl::edit, IDC_FREQ, {210, 162, 50, 12}},
        {DialogControl::label, 1138, {263, 164, 12, 8}, "Гц"},
        {DialogControl::upDown, IDC_UPDOWN, {278, 161, 10, 14}, "", nullptr, plat::WS_DISABLED},
        {DialogControl::label, plat::IDC_STATIC, {232, 190, 12, 8}, "D1"},
        {DialogControl::label, IDC_CONTACT, {246, 186, 24, 14}, "contact"},
        {DialogControl::combo, IDC_INPUT, {280, 188, 40, 14}, "D1\nD2"},
        {DialogControl::button, IDC_START_STOP, {12, 202, 50, 14}, "Старт"},
        {DialogControl::button, IDC_NEXT, {68, 202, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
        {DialogControl::label, IDC_SPIN, {124, 205, 12, 8}, "|"},
    }});
    m_pList = Item<CCustomDrawList>(IDC_LIST);
    m_pList->onCustomDraw = [this](plat::NMLVCUSTOMDRAW& draw) { Colour(draw); };
}

// The page has no fields of its own: the dispatcher alone moves its cells.
void CPageProv112::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CPageProv112::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        switch (plat::LOWORD(wParam)) {
        case IDC_NEXT: OnNext(); return plat::TRUE;
        case IDC_INVERT: OnInvertSelection(); return plat::TRUE;
        default: break;
        }
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv112::resizeEvent(QResizeEvent* e)
{
    CPageProv::resizeEvent(e);
    m_ties.Apply(*this);
}

void CPageProv112::OnFirstActivation()
{
    using Sides = CLayoutTies::Sides;
    m_ties.Start(*this);
    for (int id : {int(IDC_START_STOP), int(IDC_NEXT), int(IDC_SPIN)})
        m_ties.Tie(GetDlgItem(id), Sides::bottom);
    m_ties.Tie(m_pList, Sides::all);
    CreateContactOverControl(&m_contact, IDC_CONTACT);
    for (int id : {int(IDC_LEVEL), int(IDC_FREQ), 1136, 1137, 1138, int(IDC_UPDOWN), int(IDC_INPUT)})
        m_ties.Tie(GetDlgItem(id), Sides::bottomRight);
    m_ties.Tie(&m_contact, Sides::bottomRight);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    m_dBandFreq = HeaderReader().Hz(CHeaderField::bandLower);
    Item<QComboBox>(IDC_INPUT)->setCurrentIndex(0);
    SetDlgItemText(IDC_LEVEL, QStringLiteral("5"));
    for (int t = 0; t < kTableSize; ++t)
        if (const std::string& width = m_strCell[size_t(kWidthCell + t)]; !Unfilled(width))
            CheckNorm(t, std::atof(width.c_str()));
    FillList();
}

void CPageProv112::FillList()
{
    m_pList->SetExtendedStyle(plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_CHECKBOXES | plat::LVS_EX_GRIDLINES);
    m_pList->InsertColumn(0, QStringLiteral("Команда"), plat::LVCFMT_LEFT, 80);
    // Wide enough for the headings in the dialog's font.
    const struct {
        const char* heading;
        int width;
    } kColumns[] = {{"Нижняя, Гц", 100}, {"Средняя, Гц", 100}, {"Верхняя, Гц", 100}, {"Ширина полосы, Гц", 140}};
    for (int column = 1; column <= 4; ++column)
        m_pList->InsertColumn(column, QString::fromUtf8(kColumns[column - 1].heading), plat::LVCFMT_CENTER,
                              kColumns[column - 1].width);
    const int commands = HeaderReader().Whole(CHeaderField::commandCount);
    m_nRows = commands + 2;
    for (int row = 0; row < m_nRows; ++row) {
        const bool control = row >= commands;
        const int t = control ? kFirstControlRow + row - commands : row;
        m_pList->InsertItem(row, control ? plat::Format("КЧ%d", row - commands + 1).c_str()
                                         : plat::Format("ПА%d", row + 1).c_str());
        m_pList->SetItemData(row, plat::DWORD_PTR(t));
        m_pList->SetCheck(row, plat::TRUE);
        RedrawRow(row);
    }
}

int CPageProv112::TableIndex(int row) const
{
    return m_pList ? int(m_pList->GetItemData(row)) : 0;
}

// The row's result columns show its cells.
void CPageProv112::RedrawRow(int row)
{
    const int t = TableIndex(row);
    const int cells[4] = {3 * t, 3 * t + 1, 3 * t + 2, kWidthCell + t};
    for (int column = 1; column <= 4; ++column)
        m_pList->SetItemText(row, column, QString::fromStdString(m_strCell[size_t(cells[column - 1])]));
    m_pList->viewport()->update();
}

// The edge being sought white on blue; the cells of a row outside its norm white on red.
void CPageProv112::Colour(plat::NMLVCUSTOMDRAW& draw) const
{
    if (IsRunning() && draw.nItem == m_nRow && draw.iSubItem == m_nEdge + 1) {
        draw.clrText = kWhite;
        draw.clrTextBk = m_colours.m_crCell[CPointColours::blue];
    } else if (!m_bNorm[size_t(TableIndex(draw.nItem))]) {
        draw.clrText = kWhite;
        draw.clrTextBk = m_colours.m_crCell[CPointColours::red];
    }
}

void CPageProv112::OnInvertSelection()
{
    m_pList->InvertChecks();
}

bool CPageProv112::ValidateStart()
{
    if (!HeaderReader().Channel(CHeaderField::bandLower, m_dBandFreq))
        return false;
    m_nRow = m_pList->NextCheckedRow(-1);
    if (m_nRow >= 0)
        return true;
    m_nRow = 0;
    return false;
}

void CPageProv112::ResetResults()
{
    m_pList->EnsureVisible(m_nRow);
    m_nEdge = 0;
    m_dLevel = std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str());
    m_nInput = std::max(Item<QComboBox>(IDC_INPUT)->currentIndex(), 0);
}

void CPageProv112::SwitchOnInstruments()
{
    const int tizm = int(m_pSetup->m_nTizm[2].Get());
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLevel();
    const int t = TableIndex(m_nRow);
    SetFrequency(m_dBandFreq + (IsControlRow(m_nRow) ? TableOffset(t) : kControlOffset));
    EnableChoice(false);
    if (IsControlRow(m_nRow)) {
        EnableManual(true);
        AskManualTuning(kLowerByHand);
        return;
    }
    plat::AfxMessageBox(kPressStart);
    if (!m_bBusy)
        return;
    SetFrequency(m_dBandFreq + TableOffset(t));
    if (WaitStillBusy(kTuneWait))
        OutputOffAtNominal();
}

void CPageProv112::ShowLevel()
{
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
}

void CPageProv112::SetFrequency(double hertz)
{
    m_dFreq = hertz;
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

void CPageProv112::EnableChoice(bool enable)
{
    for (int id : {int(IDC_LIST), int(IDC_INPUT), int(IDC_INVERT)})
        EnableDlgItem(id, enable);
    Item<QLineEdit>(IDC_LEVEL)->setReadOnly(!enable);
}

void CPageProv112::EnableManual(bool enable)
{
    EnableDlgItem(IDC_UPDOWN, enable);
    EnableDlgItem(IDC_NEXT, enable);
    if (enable) {
        m_contact.SetOnOffContact(contact::CContact::kIdle);
        m_contact.setEnabled(false);
    }
}

void CPageProv112::AskManualTuning(unsigned stringId)
{
    plat::AfxMessageBox(stringId);
    if (QWidget* edit = GetDlgItem(IDC_FREQ))
        edit->setFocus();
}

bool CPageProv112::PrepareCommandRow()
{
    SetFrequency(m_dBandFreq + kControlOffset);
    SetFrequency(m_dBandFreq + TableOffset(TableIndex(m_nRow)));
    return WaitStillBusy(kTuneWait) && OutputOffAtNominal();
}

bool CPageProv112::ReadOutput(bool& on)
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(kInputWait))
        return false;
    on = (Records().Inputs() >> m_nInput & 1) != 0;
    m_contact.setEnabled(true);
    m_contact.SetOnOffContact(short(on));
    return true;
}

// On at the nominal frequency, the receiver is wired wrongly.
bool CPageProv112::OutputOffAtNominal()
{
    bool on = false;
    if (!ReadOutput(on))
        return false;
    if (!on)
        return true;
    plat::AfxMessageBox(kWrongScheme);
    if (IsRunning())
        OnStartStop();
    return false;
}

void CPageProv112::OnTick()
{
    if (IsControlRow(m_nRow))
        ControlRowTick();
    else
        CommandRowTick();
}

void CPageProv112::ControlRowTick()
{
    SetFrequency(m_dFreq);
    m_bBusy = 0;
}

// One step of the edge search: the output read, the edge recorded once it switched, else the
// generator one step further from the nominal.
void CPageProv112::CommandRowTick()
{
    bool on = false;
    if (!ReadOutput(on))
        return;
    if (on) {
        OnNext();
        m_bBusy = 0;
        return;
    }
    SetFrequency(m_dFreq + (m_nEdge == 0 ? -kStepHz : kStepHz));
    if (WaitStillBusy(kStepWait))
        m_bBusy = 0;
}

void CPageProv112::OnDeltaPos(int id, int delta)
{
    if (id != IDC_UPDOWN)
        return;
    m_dFreq += delta * kStepHz;
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

void CPageProv112::OnNext()
{
    if (!IsRunning())
        return;
    // The button's press may come between ticks: the ticks wait until it is done.
    const int wasBusy = m_bBusy;
    m_bBusy = 1;
    RecordEdge();
    if (m_bBusy)
        m_bBusy = wasBusy;
}

void CPageProv112::RecordEdge()
{
    const int t = TableIndex(m_nRow);
    m_strCell[size_t(3 * t + m_nEdge)] = plat::Format("%0.0f", m_dFreq - m_dBandFreq);
    if (m_nEdge == 0) {
        m_dFirstEdge = m_dFreq;
        m_nEdge = 2;
        RedrawRow(m_nRow);
        m_dFreq = m_dBandFreq + TableOffset(t);
        if (IsControlRow(m_nRow))
            AskManualTuning(kRaiseByHand);
        else
            PrepareCommandRow();
        return;
    }
    const double width = m_dFreq - m_dFirstEdge;
    m_strCell[size_t(3 * t + 1)] = plat::Format("%0.0f", (m_dFirstEdge + m_dFreq) / 2 - m_dBandFreq);
    m_strCell[size_t(kWidthCell + t)] = plat::Format("%0.0f", width);
    CheckNorm(t, width);
    UpdateDataGuarded(plat::FALSE);
    GoToNextRow();
}

void CPageProv112::GoToNextRow()
{
    const int previous = m_nRow;
    const int next = m_pList->NextCheckedRow(m_nRow);
    if (next < 0) {
        m_nRow = 0;
        RedrawRow(previous);
        OnStartStop();
        return;
    }
    m_nRow = next;
    m_nEdge = 0;
    m_pList->EnsureVisible(m_nRow);
    RedrawRow(previous);
    RedrawRow(m_nRow);
    m_dFreq = m_dBandFreq + TableOffset(TableIndex(m_nRow));
    if (!IsControlRow(m_nRow)) {
        PrepareCommandRow();
        return;
    }
    if (!IsControlRow(previous))
        EnableManual(true);
    AskManualTuning(kLowerByHand);
}

void CPageProv112::OnStopRun()
{
    EnableChoice(true);
    // The level stays for the next run: an empty field would start it at 0 V.
    ShowLevel();
    SetDlgItemText(IDC_FREQ, {});
    EnableManual(false);
    m_contact.SetOnOffContact(contact::CContact::kIdle);
    m_contact.setEnabled(false);
    m_pList->viewport()->update();
}

}  // namespace quilbrex
