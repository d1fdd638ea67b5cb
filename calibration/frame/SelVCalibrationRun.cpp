// Dialog 1203: its template, the grid by the limit and the model, start and stop, one cell per
// tick, the end of the run, the save and the question when leaving.
#include "SelVCalibrationRun.h"

#include "ConvertedLabel.h"
#include "ZemilMessages.h"
#include "platform/clock.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace calibframe {

namespace {

using plat::DialogControl;

// Runs a calibration over a grid of five frequencies (rows) by five levels (columns), one cell per
// timer tick. OnStartStop is the single switch: it flips the kit's state and goes on to Start or
// Stop. Start fixes the chosen cells and the sweep; RunTick then hands the cell at m_nRow, m_nCol
// to RunCell, which asks the derived class for the signal and the band engine for the readings.
// The position stays in those two members between ticks, and a row of 5 means the run is over.
// EndOfRun passes OnStartStop to the kit, so a finished run goes through Stop too.
constexpr int kLevelY[5] = {106, 84, 62, 39, 18};  // level 0 at the bottom
constexpr plat::UINT IDS_REPEATS_TIP = 1161;
constexpr unsigned IDS_NOT_AN_INTEGER = 61712;
constexpr plat::UINT_PTR kRunTimer = 1;
// A timer does not tick again while its own tick works: a second one keeps the elapsed time and
// the host's scanning going while a cell is in work.
constexpr plat::UINT_PTR kWorkingTimer = 2;

plat::DialogTemplate MakeTemplate(const SelVRunLayout& l)
{
    const int panel = l.panelWidth, labels = l.panelWidth - 10;
    // a narrow panel wraps the counts' labels over two lines
    const bool wrapped = l.panelWidth < 110;
    // The default panel of 114 units gives labels 104 wide on one line. Wrapped labels start 4
    // units higher and end just where their edits begin: 11 + 17 = 28.
    const plat::DialogRect repeatsLabel = wrapped ? plat::DialogRect{232, 11, labels, 17} : plat::DialogRect{232, 15, labels, 10};
    const plat::DialogRect stepsLabel = wrapped ? plat::DialogRect{232, 42, labels, 17} : plat::DialogRect{232, 46, labels, 10};
    plat::DialogTemplate t{l.width, 203, {
        {DialogControl::frame, IDC_RUN_GRID, {51, 7, 170, 118}},
        {DialogControl::group, 1163, {226, 3, panel, 152}, "Параметры калибровки"},
        {DialogControl::label, 1165, repeatsLabel, "Кол-во повторов на шаге"},
        {DialogControl::edit, IDC_RUN_REPEATS, {241, 28, 57, 14}},
        {DialogControl::label, 1164, stepsLabel, "Кол-во шагов в сторону"},
        {DialogControl::edit, IDC_RUN_STEPS, {241, 59, 57, 14}},
        {DialogControl::group, IDC_RUN_BAND_GROUP, {232, 81, l.bandsWidth, 70}, "Полоса пропускания"},
        {DialogControl::check, IDC_RUN_BAND, {243, 91, 60, 10}, "3.1 кГц"},
        {DialogControl::check, IDC_RUN_BAND + 1, {243, 106, 60, 10}, "1.74 кГц"},
        {DialogControl::check, IDC_RUN_BAND + 2, {243, 121, 60, 10}, "400 Гц"},
        {DialogControl::check, IDC_RUN_BAND + 3, {243, 136, 60, 10}, "25 Гц"},
        {DialogControl::label, IDC_RUN_ELAPSED, {7, 162, 150, 10}, ""},
        {DialogControl::button, IDC_RUN_STOP_ALL, {169, 160, 110, 14}, "Стоп всех калибровок"},
        {DialogControl::button, IDC_RUN_SAVE, {l.saveX, 160, 50, 14}, "Сохранить"},
        {DialogControl::button, IDC_RUN_INVERT, {7, 183, 102, 14}, "&Инвертировать выделение"},
        {DialogControl::button, plat::IDCANCEL, {119, 183, 50, 14}, "Выход"},
        {DialogControl::button, IDC_RUN_BACK, {169, 183, 50, 14}, "Назад"},
        {DialogControl::button, IDC_RUN_START, {219, 183, 50, 14}, "Старт"},
        {DialogControl::button, plat::IDHELP, {l.helpX, 183, 50, 14}, "Помощь"},
    }};
    static const char* const frequencies[5] = {"50 кГц", "250 кГц", "400 кГц", "500 кГц", "1000 кГц"};
    // A grid row is a column on the screen: the frequency sets x, the level sets y. Row 1, column
    // 2 gets id 1123 + 7 = 1130 at x 99, y 62; Start relies on this numbering when it splits an
    // index by / 5 and % 5.
    for (int r = 0; r < 5; ++r) {
        t.items.push_back({DialogControl::label, IDC_RUN_FREQUENCY + r, {48 + 34 * r, 130, 34, 8}, frequencies[r],
                           nullptr, plat::SS_CENTER});
        for (int c = 0; c < 5; ++c)
            t.items.push_back({DialogControl::check, IDC_RUN_CELL + 5 * r + c, {65 + 34 * r, kLevelY[c], 16, 8}});
    }
    for (int c = 0; c < 5; ++c)
        t.items.push_back({DialogControl::label, IDC_RUN_LEVEL + c, {2, kLevelY[c], 46, 8}, "", nullptr, plat::SS_RIGHT});
    return t;
}

// An integer edit; a text that is no integer fails the exchange.
void DDX_Int(plat::CDataExchange* pDX, int id, int& value)
{
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(id, QString::number(value));
        return;
    }
    const std::string text = pDX->m_pDlgWnd->GetDlgItemText(id).trimmed().toStdString();
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // An empty text leaves end on the closing zero and would pass as 0, so it is tested apart;
    // "12a" stops at the "a". On failure value keeps its former number.
    if (text.empty() || *end != 0 || number < INT32_MIN || number > INT32_MAX) {
        plat::AfxMessageBox(IDS_NOT_AN_INTEGER, plat::MB_ICONEXCLAMATION);
        pDX->m_bFailed = true;
        return;
    }
    value = int(number);
}

}  // namespace

// The members' order in the class counts here: m_options is filled before m_ownSaver reads it, and
// m_ownSaver comes before m_saver, which may refer to it.
CSelVCalibrationRun::CSelVCalibrationRun(const CPluginHost& host, SelVRunOptions options, QWidget* parent)
    : CCalibrationStep(IDD_SELV_RUN, IDC_RUN_BACK, parent), m_host(host), m_options(std::move(options)),
      m_ownSaver(host, m_options.save), m_saver(m_options.saver ? *m_options.saver : m_ownSaver),
      m_kit(*this, {IDC_RUN_START, {IDC_RUN_BACK, plat::IDHELP, plat::IDCANCEL, IDC_RUN_INVERT}}),
      m_engine(host, this, [this] {
          // The caller's engine options are copied and only `running` is replaced. The lambda
          // reads the kit's flag at each call, so the engine sees a stop made while it measures.
          CSelVBandEngine::Options engine = m_options.engine;
          engine.running = [this] { return m_kit.m_bRunning != 0; };
          return engine;
      }())
{
    std::fill(std::begin(m_bPoint), std::end(m_bPoint), 1);
    setWindowTitle("Калибровка селективного вольтметра, предел %s");
}

void CSelVCalibrationRun::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, MakeTemplate(m_options.layout));
}

void CSelVCalibrationRun::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < 25; ++i)
        plat::DDX_Check(pDX, IDC_RUN_CELL + i, m_bPoint[i]);
    for (int b = 0; b < 4; ++b)
        plat::DDX_Check(pDX, IDC_RUN_BAND + b, m_bBandOn[b]);
    for (int c = 0; c < 5; ++c)
        plat::DDX_Text(pDX, IDC_RUN_LEVEL + c, m_strLevel[c]);
    DDX_Int(pDX, IDC_RUN_REPEATS, m_nRepeats);
    DDX_Int(pDX, IDC_RUN_STEPS, m_nSteps);
}

// m_nLimit and m_nMode must be set before this point, because the title, the levels and the grid
// are derived from them here. The reductions change m_bPoint and m_bBandOn, so they come before
// UpdateData(FALSE), which carries those values to the check boxes.
plat::BOOL CSelVCalibrationRun::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this)) {
        tip->AddTool(GetDlgItem(IDC_RUN_GRID), IDS_GRID_TIP);
        tip->AddTool(GetDlgItem(IDC_RUN_REPEATS), IDS_REPEATS_TIP);
        tip->Activate(plat::TRUE);
    }
    connect(this, &QObject::destroyed, [tip] { delete tip; });
    m_strLimitName = SelVLimitOf(m_nLimit).name;
    if (m_nMode == 2)
        m_strLimitName += " (широкополосный вольтметр)";
    else if (m_nMode == 3)
        m_strLimitName += " (калибровка 0)";
    setWindowTitle(windowTitle().replace("%s", QString::fromStdString(m_strLimitName)));
    ShowDlgItem(IDC_RUN_STOP_ALL, m_options.stopAll);
    ShowDlgItem(IDC_RUN_ELAPSED, m_options.elapsedTime);
    EnableDlgItem(IDC_RUN_STOP_ALL, false);
    FillLevels();
    if (m_host.App().m_pSetup->m_bNewHF25)
        ReduceGrid();
    ReduceCells();
    UpdateData(plat::FALSE);
    // Queued, so the start command is handled from the event loop after this method has returned,
    // not in the middle of the initialization.
    if (m_options.autoStart)
        QMetaObject::invokeMethod(this, [this] { SendCommand(IDC_RUN_START); }, Qt::QueuedConnection);
    return plat::TRUE;
}

void CSelVCalibrationRun::FillLevels()
{
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    const double nominal = SelVLimitOf(m_nLimit).nominal;
    // Columns 0 to 3 are fractions of the limit's nominal and column 4 is the nominal itself: a
    // part of 0.5 on the 10 V limit gives 5 V. The levels do not depend on the row, so row 0
    // serves for the labels below.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            m_dLevel[r][c] = c < 4 ? nominal * setup.m_dCalibPart[c] : nominal;
    for (int c = 0; c < 5; ++c)
        m_strLevel[c] = ConvertedLabel(m_dLevel[0][c], "%10.1f", "В");
}

void CSelVCalibrationRun::HideCell(int row, int col)
{
    const int cell = 5 * row + col;
    ShowDlgItem(IDC_RUN_CELL + cell, false);
    // Clearing the choice alone would not last, since an inversion would set it again; m_bHidden
    // prevents that. The check box itself is cleared only by the next UpdateData(FALSE), and Start
    // reads the check boxes.
    m_bPoint[cell] = 0;
    m_bHidden[cell] = 1;
}

// Row 1 alone, at 100 kHz.
void CSelVCalibrationRun::HideRowsButOne()
{
    // Besides the drawing, this flag goes into each SelVCell and changes which frequency slot of
    // the record receives the curve.
    m_bSingleFrequency = 1;
    for (int id : {int(IDC_RUN_FREQUENCY), IDC_RUN_FREQUENCY + 2, IDC_RUN_FREQUENCY + 3, IDC_RUN_FREQUENCY + 4})
        ShowDlgItem(id, false);
    SetDlgItemText(IDC_RUN_FREQUENCY + 1, "100 кГц");
    for (int r : {0, 2, 3, 4})
        for (int c = 0; c < 5; ++c)
            HideCell(r, c);
}

// The wide-band model: the grid by the limit, one band for the wide-band voltmeter.
void CSelVCalibrationRun::ReduceGrid()
{
    const int limit = m_nLimit;
    // Only this case keeps all five rows. RowFrequency tests the same condition to choose row 1's
    // frequency, so the two must change together.
    if (limit == 0 && m_nMode != 2) {
        static const char* const labels[5] = {"5 кГц", "500 кГц", "1.4 МГц", "2.0 МГц", "2.5 МГц"};
        for (int r = 0; r < 5; ++r)
            SetDlgItemText(IDC_RUN_FREQUENCY + r, labels[r]);
    } else if (limit <= 4) {
        HideRowsButOne();
        // The first column to hide, 5 for none: with the reduction on, limit 3 keeps columns 0 to
        // 2 and limit 4 only column 0.
        const int firstHidden = !m_options.reduceByLimit ? 5 : limit == 3 ? 3 : limit == 4 ? 1 : 5;
        for (int c = firstHidden; c < 5; ++c)
            HideCell(1, c);
    } else if (limit <= 8) {
        // Limits 5 to 8 keep the middle columns 1 to 3, and limit 8 with the reduction only 1 and
        // 2. Limits from 9 on, in the next branch, keep column 4 alone, the full nominal.
        HideRowsButOne();
        ShowDlgItem(IDC_RUN_LEVEL, false);
        ShowDlgItem(IDC_RUN_LEVEL + 4, false);
        HideCell(1, 0);
        HideCell(1, 4);
        if (m_options.reduceByLimit && limit == 8)
            HideCell(1, 3);
    } else {
        HideRowsButOne();
        for (int c = 0; c < 4; ++c) {
            ShowDlgItem(IDC_RUN_LEVEL + c, false);
            HideCell(1, c);
        }
    }
    // Band 0 stays chosen although its box is hidden: with no band on, OnPointChanged would
    // disable the start button.
    if (m_nMode == 2) {
        std::fill(std::begin(m_bBandOn), std::end(m_bBandOn), 0);
        m_bBandOn[0] = 1;
        for (int id : {int(IDC_RUN_BAND), IDC_RUN_BAND + 1, IDC_RUN_BAND + 2, IDC_RUN_BAND + 3, int(IDC_RUN_BAND_GROUP)})
            ShowDlgItem(id, false);
        EnableDlgItem(IDC_RUN_STEPS, false);
    }
}

double CSelVCalibrationRun::RowFrequency(int row) const
{
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    // A row outside 0..4 is read as row 0, so the array is never indexed out of range.
    if (row < 0 || row > 4)
        row = 0;
    // Where the grid has shrunk to one frequency, row 1 runs at a fifth of its set value: 500 kHz
    // gives the 100 kHz shown in the label.
    if (row == 1 && setup.m_bNewHF25 && !(m_nLimit == 0 && m_nMode != 2))
        return setup.m_dSelVCalibFreq[1] / 5;
    return setup.m_dSelVCalibFreq[row];
}

SelVCell CSelVCalibrationRun::Cell(int row, int col) const
{
    SelVCell cell;
    cell.limit = m_nLimit;
    cell.mode = m_nMode;
    cell.singleFrequency = m_bSingleFrequency != 0;
    cell.row = row;
    cell.col = col;
    cell.level = m_dLevel[row][col];
    cell.frequency = RowFrequency(row);
    std::copy(std::begin(m_bBandOn), std::end(m_bBandOn), cell.bandOn);
    cell.repeats = m_nRepeats;
    cell.sweepFirst = m_nSweepFirst;
    cell.sweepLast = m_nSweepLast;
    return cell;
}

void CSelVCalibrationRun::TuneToCell(const SelVCell& cell)
{
    m_engine.SelectBand(cell, 0);
    m_host.ToFrame().SelV(CMD_SET_FREQ_HF, Hertz{cell.frequency});
}

plat::BOOL CSelVCalibrationRun::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == IDC_RUN_START) {
            OnStartStop();
            return plat::TRUE;
        }
        if (id == IDC_RUN_STOP_ALL) {
            OnStopAll();
            return plat::TRUE;
        }
        if (id == IDC_RUN_INVERT) {
            OnInvertSelection();
            return plat::TRUE;
        }
        if (id == IDC_RUN_SAVE) {
            SaveCoefficientsAuto();
            return plat::TRUE;
        }
        if ((id >= IDC_RUN_CELL && id < IDC_RUN_CELL + 25) || (id >= IDC_RUN_BAND && id < IDC_RUN_BAND + 4)) {
            OnPointChanged();
            return plat::TRUE;
        }
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CSelVCalibrationRun::OnInvertSelection()
{
    // The boxes are read first so that the user's latest clicks are inverted. The result must be
    // written back before OnPointChanged, which reads the boxes again and would otherwise undo it.
    UpdateData(plat::TRUE);
    for (int i = 0; i < 25; ++i)
        m_bPoint[i] = m_bHidden[i] ? 0 : !m_bPoint[i];
    UpdateData(plat::FALSE);
    OnPointChanged();
}

void CSelVCalibrationRun::OnPointChanged()
{
    UpdateData(plat::TRUE);
    const bool anyCell = std::any_of(std::begin(m_bPoint), std::end(m_bPoint), [](int p) { return p != 0; });
    const bool anyBand = std::any_of(std::begin(m_bBandOn), std::end(m_bBandOn), [](int b) { return b != 0; });
    // A start needs at least one cell and one band; inverting a grid with all its visible cells
    // chosen therefore disables the button.
    EnableDlgItem(IDC_RUN_START, anyCell && anyBand);
    UpdateData(plat::FALSE);
}

void CSelVCalibrationRun::OnStopAll()
{
    // Set before the stop, so OnRunStopped already sees it. The button is enabled only during a
    // run, so the toggle below means a stop.
    m_bStopAll = 1;
    OnStartStop();
}

void CSelVCalibrationRun::OnStartStop()
{
    const bool running = m_kit.Toggle();
    EnableDlgItem(IDC_RUN_STOP_ALL, running);
    SetDlgItemText(IDC_RUN_ELAPSED, "");
    // The edits and boxes are taken into the members before Start uses them.
    UpdateData(plat::TRUE);
    if (running)
        Start();
    else
        Stop();
}

void CSelVCalibrationRun::SendSelV(int code, int value) const
{
    m_host.ToFrame().SelV(code, value);
}

void CSelVCalibrationRun::Start()
{
    m_nStartClock = plat::SystemClock().Now();
    SetDlgItemText(IDC_RUN_ELAPSED, "Время калибровки- 00:00:00");
    m_saver.m_bSaved = 0;
    // The sweep has indexes 0 to 20 with the centre at 10, hence at most 10 steps to a side. At
    // least 3 repeats leave a reading once the mean drops the largest and the smallest.
    m_nSteps = std::clamp(m_nSteps, 0, 10);
    m_nRepeats = std::clamp(m_nRepeats, 3, 10);
    std::vector<bool> chosen(25);
    for (int i = 0; i < 25; ++i)
        chosen[size_t(i)] = IsDlgButtonChecked(IDC_RUN_CELL + i) && CellReachable(Cell(i / 5, i % 5));
    const int first = m_kit.TakeCells(chosen);
    // Index 17 is row 3, column 2. With no cell to take, the position is set to 0, 0.
    m_nRow = first < 0 ? 0 : first / 5;
    m_nCol = first < 0 ? 0 : first % 5;
    halvorsk::tagSELV_W& request = *m_host.App().m_pSelVW;
    request.m_nAux1 = 0;
    request.m_nRange = SelVLimitOf(m_nLimit).range;
    // The first row's frequency goes out with the switch-on, because RunTick sends a frequency
    // only when it moves on to another row.
    request.m_dFreq = RowFrequency(m_nRow);
    request.m_nAux4 = m_host.App().m_pSetup->m_nTizm[3];
    m_host.ToFrame().SelV(CMD_ON, static_cast<const void*>(&request));
    SendSelV(CMD_OUTPUT_ON, 0);
    m_kit.StartTimer(m_options.periodMs);
    SetTimer(kWorkingTimer, m_options.periodMs);
    // 3 steps give indexes 7 to 13, which the engine turns into f - 3w to f + 3w. Set before
    // OnRunStarted, which may rely on it.
    m_nSweepFirst = 10 - m_nSteps;
    m_nSweepLast = 10 + m_nSteps;
    OnRunStarted();
}

void CSelVCalibrationRun::Stop()
{
    // Marked before any saving, so that both the automatic save below and the question in OnCancel
    // take this run's results into account.
    m_saver.MarkChanged();
    OnRunStopped();
    SendSelV(CMD_OFF, CMD_OFF);
    SendSelV(CMD_OUTPUT_OFF, 0);
    m_kit.StopTimer();
    KillTimer(kWorkingTimer);
    // Without autoSave the dialog stays open and the results wait for the save button or the
    // question on leaving. With it, a stop by hand also saves and closes.
    if (!m_options.autoSave)
        return;
    SaveCoefficientsAuto();
    m_bBack = 1;
    // Ends the dialog once the tick that stopped the run has returned.
    QMetaObject::invokeMethod(this, [this] { SendCommand(plat::IDOK); }, Qt::QueuedConnection);
}

void CSelVCalibrationRun::ShowElapsed()
{
    if (!m_options.elapsedTime || !m_kit.m_bRunning)
        return;
    // The clock counts milliseconds: 3725000 gives 3725 s, shown as 01:02:05.
    const int64_t seconds = (plat::SystemClock().Now() - m_nStartClock) / 1000;
    SetDlgItemText(IDC_RUN_ELAPSED, QString::fromStdString(plat::Format(
                                        "время калибровки %.2d:%.2d:%.2d\n", int(seconds / 3600),
                                        int(seconds / 60 % 60), int(seconds % 60))));
}

void CSelVCalibrationRun::OnTimer(plat::UINT_PTR id)
{
    ShowElapsed();
    // The working timer passes the scan tick on only while a cell is in work; otherwise the host
    // would get it from both timers.
    if (id == kRunTimer || (id == kWorkingTimer && m_kit.m_bBusy))
        plat::SendMessage(m_host.FrameWindow(), plat::WM_TIMER, m_host.Frame().m_nScanTimer, 0);
    if (id == kRunTimer)
        RunTick();
}

void CSelVCalibrationRun::RunTick()
{
    // The guard turns away a tick that arrives while a cell is still being worked on, so the
    // position cannot move under RunCell.
    CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    const bool valid = m_nRow >= 0 && m_nRow <= 4 && m_nCol >= 0 && m_nCol <= 4;
    // A left-out cell is passed over without RunCell but still uses up a tick. When RunCell
    // reports a stop, the position does not advance.
    if (valid && m_kit.m_dCells[size_t(5 * m_nRow + m_nCol)] != kCellLeftOut && !RunCell())
        return;
    // The row is tested again because RunCell may have set it to 5, which leads straight to
    // EndOfRun in this tick. Otherwise cell 1, 4 is followed by 2, 0 with the new frequency sent,
    // and 4, 4 falls through to the end.
    if (valid && m_nRow <= 4) {
        if (++m_nCol <= 4)
            return;
        m_nCol = 0;
        if (++m_nRow < 5) {
            m_host.ToFrame().SelV(CMD_SET_FREQ_HF, Hertz{RowFrequency(m_nRow)});
            return;
        }
    }
    m_nRow = 0;
    EndOfRun();
}

bool CSelVCalibrationRun::RunCell()
{
    const SelVCell cell = Cell(m_nRow, m_nCol);
    switch (SetUpSignal(cell)) {
    case Signal::stopped:
        return false;
    case Signal::skip:
        return true;
    case Signal::endRun:
        // Row 5 lies past the grid, and true lets RunTick go on to its end-of-run part; false
        // would leave the run waiting on the same cell.
        m_nRow = 5;
        return true;
    case Signal::measure:
        break;
    }
    switch (m_engine.MeasureBands(cell, m_nBand)) {
    case CSelVBandEngine::Result::stopped:
        return false;
    case CSelVBandEngine::Result::cancelled:
        m_nRow = 5;
        return true;
    case CSelVBandEngine::Result::measured:
        return true;
    }
    return true;
}

void CSelVCalibrationRun::EndOfRun()
{
    // The voltmeter is off before OnRunEnded is called. Stop sends the off commands as well, since
    // a stop by hand does not pass through here.
    SendSelV(CMD_OFF, CMD_OFF);
    if (IsPrefilterLimit(m_nLimit))
        SendSelV(CMD_SWITCH_OPTION, CMD_OFF);
    SendSelV(CMD_OUTPUT_OFF, 0);
    OnRunEnded();
    m_kit.End([this] { OnStartStop(); });
}

void CSelVCalibrationRun::SaveCoefficientsAuto()
{
    m_saver.Save();
    m_host.App().OnCoefficientsSaved(0);
}

// Esc while a run works stops it first: the voltmeter is not left on.
void CSelVCalibrationRun::OnCancel()
{
    // Stopping also marks the coefficients as changed, so the question that follows covers the run
    // just broken off.
    if (m_kit.m_bRunning)
        OnStartStop();
    m_saver.AskWhenUnsaved();
    CCalibrationStep::OnCancel();
}

// The grid's lines inside its frame; on the single frequency only around row 1.
void CSelVCalibrationRun::paintEvent(QPaintEvent* event)
{
    CCalibrationStep::paintEvent(event);
    const plat::CRect frame = GetItemRect(IDC_RUN_GRID);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    QPainter painter(this);
    // Multiplying before dividing keeps the lines evenly spread: a height of 118 gives 23, 47, 70
    // and 94, where 4 * (118 / 5) would be 92.
    for (int j = 1; j <= 4; ++j)
        painter.drawLine(frame.left, frame.top + j * height / 5, frame.right, frame.top + j * height / 5);
    for (int i = 1; i <= (m_bSingleFrequency ? 2 : 4); ++i)
        painter.drawLine(frame.left + i * width / 5, frame.top, frame.left + i * width / 5, frame.bottom);
}

}  // namespace calibframe
