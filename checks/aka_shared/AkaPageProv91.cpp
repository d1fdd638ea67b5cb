// CPageProv91: the rows from the header, the input check before each command, the stop-watch
// armed on the command's input and polled every millisecond.
#include "AkaPageProv91.h"

#include "CommandList.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace aka {

namespace {

// Used twice in OpenInputList, for the test of whether the list fits below the cell and for its
// geometry, so both follow this one value.
constexpr int kListHeight = 220;  // px
// The stop-watch's states of the watched input (the contact's position before each event): the
// start, met at once as the output stands open at arming, and the stop, met once it closes.
constexpr int kStartWhileOpen = 0;
constexpr int kStopOnClosing = 1;

CPageProvRule Rule()
{
    return {.timer = CPageTimerRule::MeasureTime(1, 1.0), .instruments = {UM_HFGEN, UM_RELAYS},
            .extraInstruments = {UM_STOPWATCH}};
}

}  // namespace

CPageProv91::CPageProv91(double highestBand, CHostConnection* host)
    : CPageProv(IDD, kCells, Rule(), kCells, host), m_dHighestBand(highestBand),
      m_arming(*this, *this, {.onArgument = CStopwatchArmingRule::OnArgument::recordAddress})
{
    setWindowTitle(QStringLiteral("Параметры команд"));
    // Rows start on D1 and D2 in turn: row 0 watches D1, row 1 D2, row 2 D1 again. Several rows
    // may share an input, and nothing here forbids it.
    for (int row = 0; row < kMaxRows; ++row)
        m_nInput[size_t(row)] = row % 2;
}

void CPageProv91::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::BuildDialogTemplate(*this, {355, 230, {
        {DialogControl::group, IDC_FRAME, {4, 4, 347, 222}},
        {DialogControl::custom, IDC_LIST, {12, 14, 331, 158}, "", nullptr, 0, CCommandList::New},
        {DialogControl::button, IDC_INVERT, {12, 180, 102, 14}, "Инвертировать выделение"},
        {DialogControl::group, IDC_GENERATOR, {126, 176, 180, 30}, "ВЧ генератор"},
        {DialogControl::edit, IDC_LEVEL, {134, 189, 40, 12}},
        {DialogControl::label, plat::IDC_STATIC, {177, 191, 8, 8}, "В"},
        {DialogControl::edit, IDC_FREQ, {192, 189, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {255, 191, 12, 8}, "Гц"},
        {DialogControl::button, IDC_START_STOP, {12, 208, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {68, 211, 12, 8}, "|"},
        {DialogControl::label, plat::IDC_STATIC, {312, 182, 10, 8}, "Fн", nullptr, hidden},
        {DialogControl::edit, IDC_BAND, {312, 190, 30, 12}, "", nullptr, hidden},
        {DialogControl::label, plat::IDC_STATIC, {312, 204, 14, 8}, "кГц", nullptr, hidden},
        {DialogControl::label, IDC_CONTACT, {290, 208, 20, 12}, "contact", nullptr, hidden},
        {DialogControl::label, IDC_INPUT_SHOWN, {270, 211, 16, 8}, "", nullptr, hidden},
        {DialogControl::check, 1272, {88, 210, 10, 10}, "", nullptr, hidden},
        {DialogControl::check, 1273, {100, 210, 10, 10}, "", nullptr, hidden},
    }});
    // The list exists only once the template is built; later methods use m_pList without a null
    // test.
    m_pList = Item<CCommandList>(IDC_LIST);
    // The row being timed white on blue.
    m_pList->SetRule({.columns = {{"Команда", 70}, {"T ком, мс", 100, plat::LVCFMT_CENTER}, {"Дискретный вход", 124}},
                      .rowTexts = [this](int row) {
                          // The texts are fetched from the page's own data, so a changed time or
                          // input needs only RedrawRow. Row 4 shows "ПА5", cell 13 and its input;
                          // the last row, 31, uses cell 94 of the 96.
                          return std::vector<std::string>{plat::Format("ПА%d", row + 1), m_strCell[size_t(TimeCell(row))],
                                                          InputName(row)};
                      },
                      .isCurrent = [this](int row, int) { return IsRunning() && row == m_nRow; }});
    BuildInputList();
}

// Inputs are stored from 0 and shown from 1: 15 reads "D16".
std::string CPageProv91::InputName(int row) const { return plat::Format("D%d", m_nInput[size_t(row)] + 1); }

// The platform's list as a pop-up: a choice closes it, as does a click outside.
void CPageProv91::BuildInputList()
{
    // The page is the parent, so Qt deletes the list with it. The Popup flag makes it a window of
    // its own, which is why OpenInputList places it in screen coordinates.
    m_pInputs = new QListWidget(this);
    m_pInputs->setWindowFlags(Qt::Popup);
    for (int input = 0; input < kInputs; ++input)
        m_pInputs->addItem(QString::fromStdString(plat::Format("D%d", input + 1)));
    QObject::connect(m_pInputs, &QListWidget::itemClicked,
                     [this](QListWidgetItem* item) { ChooseInput(m_pInputs->row(item)); });
    // Covers the keyboard's Enter. Where the platform also activates an item by mouse, ChooseInput
    // runs twice with the same input, and the second call changes nothing.
    QObject::connect(m_pInputs, &QListWidget::itemActivated,
                     [this](QListWidgetItem* item) { ChooseInput(m_pInputs->row(item)); });
}

void CPageProv91::OpenInputList(int row)
{
    // No change during a run: the row's input is read when the command starts and again for the
    // time-out message, and the two must agree.
    if (row < 0 || row >= m_nRows || IsRunning())
        return;
    // show() returns at once, so the row is kept here for ChooseInput to pick up later.
    m_nInputRow = row;
    const plat::CRect rect = m_pList->GetItemRect(row);
    QHeaderView* header = m_pList->header();
    const int x = header->sectionPosition(kInputColumn);
    const int width = header->sectionSize(kInputColumn);
    QPoint below = m_pList->viewport()->mapToGlobal(QPoint(x, rect.bottom));
    const QScreen* screen = m_pList->screen();
    // Above the cell when the screen ends sooner below it.
    if (screen && below.y() + kListHeight > screen->availableGeometry().bottom())
        below.setY(m_pList->viewport()->mapToGlobal(QPoint(x, rect.top)).y() - kListHeight);
    m_pInputs->setFont(font());
    m_pInputs->setGeometry(below.x(), below.y(), width, kListHeight);
    m_pInputs->setCurrentRow(m_nInput[size_t(row)]);
    m_pInputs->show();
    m_pInputs->setFocus();
}

void CPageProv91::ChooseInput(int input)
{
    // Hidden before the checks, so the list closes even when the choice is refused.
    m_pInputs->hide();
    if (m_nInputRow < 0 || m_nInputRow >= m_nRows || input < 0 || input >= kInputs)
        return;
    m_nInput[size_t(m_nInputRow)] = input;
    m_pList->RedrawRow(m_nInputRow);
    m_pList->setFocus();
}

plat::LRESULT CPageProv91::OnNotify(const plat::NMITEM& nm)
{
    if (nm.idFrom == IDC_LIST && nm.code == plat::NM_CLICK && nm.iSubItem == kInputColumn) {
        OpenInputList(nm.iItem);
        // Reported as handled even when OpenInputList declines, so the base class gets no clicks
        // on the input column.
        return 1;
    }
    return CPageProv::OnNotify(nm);
}

plat::BOOL CPageProv91::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_INVERT) {
        OnInvertSelection();
        return plat::TRUE;
    }
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv91::OnInvertSelection() { m_pList->Invert(); }

void CPageProv91::OnFirstActivation()
{
    SetDlgItemText(IDC_LEVEL, QStringLiteral("5"));
    // The inputs and cells are sized for 32 rows: a header count of 40 gives 32, a negative one
    // gives an empty list.
    m_nRows = std::clamp(HeaderReader().Whole(CHeaderField::commandCount), 0, kMaxRows);
    m_pList->Fill(m_nRows);
}

bool CPageProv91::ValidateStart()
{
    // F0 is read again at each start, so an edited header counts. An F0 equal to the highest band
    // still passes; above it the start is refused without a message from here.
    m_dBandFreq = HeaderReader().Hz(CHeaderField::bandLower);
    if (!HeaderReader().IsChannel(m_dBandFreq) || m_dBandFreq > m_dHighestBand)
        return false;
    return m_pList->FirstTicked(m_nRow);
}

// No times are cleared here: a row keeps its earlier time until it is measured again.
void CPageProv91::ResetResults() { m_pList->EnsureVisible(m_nRow); }

void CPageProv91::SwitchOnInstruments()
{
    SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
    // Text that doesn't begin with a number gives 0 V. The level is written back with three
    // decimals ("5" becomes "5.000"), so the user sees the value that was sent.
    m_dLevel = std::atof(GetDlgItemText(IDC_LEVEL).toStdString().c_str());
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(2)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", m_dLevel)));
    SetFrequency(m_dBandFreq + kRestOffset);
    m_pList->setEnabled(false);
    for (int id : {1272, 1273, int(IDC_BAND)})
        EnableDlgItem(id, false);
    // Comes last, with the generator already at rest and the controls locked, because it opens a
    // prompt and may end the run itself.
    StartNextCommand();
}

// Keeps m_dFreq, the edit and the generator in step; frequency changes go through here. An F0 of
// 100000 Hz rests at 103060.
void CPageProv91::SetFrequency(double hz)
{
    m_dFreq = hz;
    SetDlgItemText(IDC_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
}

bool CPageProv91::StartNextCommand()
{
    const int input = m_nInput[size_t(m_nRow)];
    SetDlgItemText(IDC_INPUT_SHOWN, QString::fromStdString(InputName(m_nRow)));
    const bool cancelled = plat::AfxMessageBox(kPressStart, plat::MB_OKCANCEL) == plat::IDCANCEL;
    // The message box runs its own event loop, so the run may have ended while it stood open. This
    // is tested before the answer, because OnStartStop is meant here to stop a run still going.
    if (!IsRunning())
        return false;
    if (cancelled) {
        OnStartStop();
        return false;
    }
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(0.001))
        return false;
    // The command's output stands open (reads 1) until its command comes: a closed input is a
    // wrong connection.
    if ((Records().Inputs() >> input & 1) == 0) {
        // For D3 (input 2) a reading of 3 shifts down to 0 and ends here, while 4 shifts down to 1
        // and goes on.
        plat::AfxMessageBox(kWrongConnection);
        if (IsRunning())
            OnStartStop();
        return false;
    }
    CStopwatchRequest request;
    request.nStopInput = input;
    request.nStartInput = input;
    request.dActionTime = kTimeOut;
    request.nStartCondition = kStartWhileOpen;
    request.nStopCondition = kStopOnClosing;
    if (!m_arming.Arm(request)) {
        OnStartStop();
        return false;
    }
    // Only after arming: switched earlier, the output could close before the stop-watch watches
    // it. The count already runs from the arming, so anything slow put between the two would be
    // added to the command's time.
    SetFrequency(m_dBandFreq + CCommandEdgesPage::TableOffset(m_nRow));
    return true;
}

void CPageProv91::OnTimer(plat::UINT_PTR id)
{
    TurnSpinner(id, IDC_SPIN);
    if (!m_arming.IsPollTick(id) || !IsRunning() || m_bBusy)
        return;
    // PollTick waits and may open the next command's prompt, and timer ticks can arrive meanwhile;
    // the flag turns them away until it returns.
    m_bBusy = 1;
    PollTick();
    if (IsRunning())
        m_bBusy = 0;
}

void CPageProv91::PollTick()
{
    SendMessageToFrame(UM_RELAYS, CMD_READ_INPUTS, 0);
    if (!WaitStillBusy(0.001))
        return;
    switch (m_arming.Poll()) {
    case CStopwatchPoll::Result::pending:
        if (m_arming.Started()) {
            // The running count, in ms: 0.0123 s shows as "12.3". The final value overwrites it in
            // the same cell.
            m_strCell[size_t(TimeCell(m_nRow))] = plat::Format("%0.1f", m_arming.Delay() * 1000.0);
            m_pList->RedrawRow(m_nRow);
        }
        return;
    case CStopwatchPoll::Result::measured:
        m_strCell[size_t(TimeCell(m_nRow))] = plat::Format("%0.1f", m_arming.Delay() * 1000.0);
        m_pList->RedrawRow(m_nRow);
        NextCommand();
        return;
    case CStopwatchPoll::Result::noStart:
    case CStopwatchPoll::Result::noStop: {
        // The text and the input's number are taken before the stop, since OnStopRun abandons the
        // arming and sets m_nRow to 0; read afterwards, the message would name the first row's
        // input.
        const unsigned text = m_arming.Started() ? kNoStop : kNoStart;
        const int input = m_nInput[size_t(m_nRow)] + 1;
        OnStartStop();
        plat::AfxMessageBox(QString::fromStdString(plat::Format(plat::LoadString(text).c_str(), input)),
                            plat::MB_ICONINFORMATION);
        return;
    }
    }
}

void CPageProv91::NextCommand()
{
    const int previous = m_nRow;
    const int next = m_pList->NextTicked(m_nRow);
    if (next < 0) {
        OnStartStop();
        return;
    }
    m_nRow = next;
    m_pList->EnsureVisible(m_nRow);
    // m_nRow is already the new row, so these redraws take the highlight off the old one and put
    // it on the new: from row 2 to row 5, rows 2 to 5 are drawn.
    for (int row = previous; row <= m_nRow; ++row)
        m_pList->RedrawRow(row);
    // Back to rest before the next prompt, so that the last command is no longer sent. Rows may
    // share an input, and an output still closed would be refused as a wrong connection.
    SetFrequency(m_dBandFreq + kRestOffset);
    StartNextCommand();
}

void CPageProv91::OnStopRun()
{
    m_arming.Abandon();
    m_nRow = 0;
    SetDlgItemText(IDC_FREQ, {});
    m_pList->setEnabled(true);
    for (int id : {1272, 1273, int(IDC_BAND)})
        EnableDlgItem(id, true);
    // The highlight depends on IsRunning and m_nRow, so the whole list is drawn again to remove
    // it.
    m_pList->Repaint();
}

}  // namespace aka
