// The multimeter run step: the meter's layout, start and stop, and one point per tick.
#include "MultimeterRunStep.h"

#include "ConvertedLabel.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "tagCALIBR.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <algorithm>

namespace calibframe {

namespace {

// Walks through a grid of ranges and five points each, one point per timer tick. OnStartStop marks
// the chosen rows and starts the timer; a tick reaches RunPoint, which asks for the signal through
// AskPoint, takes the reading and lets Advance move on. The position is held in m_nRow and
// m_nPoint, and a point that must be repeated simply leaves them unchanged. The end of the run and
// a cancelled dialog go back through OnStartStop, so stopping has a single path.
constexpr int kPoints = 5;

}  // namespace

// The variant and the host are kept by reference and must outlive the step. The first states of
// the voltage boxes are copied, so clicks do not alter the variant.
CMultimeterRunStep::CMultimeterRunStep(const MultimeterRunVariant& variant, const CPluginHost& host,
                                       CCoefficientSaver& saver, int instrument, QWidget* parent)
    : CCalibrationRunStep(variant.templateId, variant.backId, variant.saveId, saver, parent),
      m_nInstrument(instrument), m_bRangeU(variant.voltageBoxes), m_variant(variant), m_host(host),
      m_kit(*this, {variant.startId, {variant.backId, plat::IDHELP, plat::IDCANCEL}})
{
    setWindowTitle(variant.title);
}

int CMultimeterRunStep::Rows() const
{
    return int(Ammeter() ? m_variant.currentScales.size() : m_variant.voltageScales.size());
}

double CMultimeterRunStep::FullScale(int row) const
{
    return Ammeter() ? m_variant.currentScales[size_t(row)] : m_variant.voltageScales[size_t(row)];
}

void CMultimeterRunStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, *m_variant.layout);
}

void CMultimeterRunStep::DoDataExchange(plat::CDataExchange* pDX)
{
    // The boxes are addressed by consecutive ids from the first one, so the dialog's ids must have
    // no gaps within a group.
    for (size_t r = 0; r < m_bRangeU.size(); ++r)
        plat::DDX_Check(pDX, m_variant.firstVoltageBox + int(r), m_bRangeU[r]);
    for (int r = 0; r < 2; ++r)
        plat::DDX_Check(pDX, m_variant.firstCurrentBox + r, m_bRangeI[r]);
    if (HasModes())
        plat::DDX_Radio(pDX, m_variant.firstModeId, m_nSignalMode);
}

plat::BOOL CMultimeterRunStep::OnInitDialog()
{
    CCalibrationRunStep::OnInitDialog();
    AddTip();
    ArrangeForMeter();
    ComputeNominals();
    // Shows the members' first values in the boxes through DoDataExchange. Without it the controls
    // would not reflect them, and the next UpdateData(TRUE) would read the wrong states back.
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

void CMultimeterRunStep::AddTip()
{
    auto* tip = new plat::CToolTipCtrl;
    if (tip->Create(this, m_variant.tipStyle)) {
        tip->AddTool(GetDlgItem(Ammeter() ? m_variant.currentGroupId : m_variant.voltageGroupId), m_variant.tipText);
        tip->Activate(plat::TRUE);
    }
    // The tip is made with plain new, so its deletion is tied to the end of the dialog here.
    connect(this, &QObject::destroyed, [tip] { delete tip; });
}

// The other meter's group goes, and "-" with the voltmeter; the ammeter's controls may take the
// voltage group's place.
void CMultimeterRunStep::ArrangeForMeter()
{
    std::vector<int> hidden, current = {m_variant.currentGroupId, m_variant.firstCurrentBox, m_variant.firstCurrentBox + 1};
    if (Ammeter()) {
        hidden.push_back(m_variant.voltageGroupId);
        for (size_t r = 0; r < m_bRangeU.size(); ++r)
            hidden.push_back(m_variant.firstVoltageBox + int(r));
    } else {
        // For the voltmeter the current group goes and, where signal kinds exist, the third radio
        // button too, so mode 2 cannot be picked there.
        hidden = current;
        if (HasModes())
            hidden.push_back(m_variant.firstModeId + 2);
    }
    // Hidden controls are disabled as well, which keeps them out of keyboard use.
    for (int id : hidden) {
        EnableDlgItem(id, false);
        ShowDlgItem(id, false);
    }
    if (!Ammeter() || !m_variant.ammeterTakesVoltagePlace)
        return;
    // The distance between the left edges of the two groups. With groups at 120 and 10 it is 110,
    // and each listed control moves left by 110, keeping its height and its place relative to the
    // others.
    const int shift = GetItemRect(m_variant.currentGroupId).left - GetItemRect(m_variant.voltageGroupId).left;
    std::vector<int> moved = current;
    if (HasModes())
        moved.insert(moved.end(), {m_variant.modeGroupId, m_variant.firstModeId, m_variant.firstModeId + 1,
                                   m_variant.firstModeId + 2});
    for (int id : moved) {
        QWidget* control = GetDlgItem(id);
        control->move(control->x() - shift, control->y());
    }
}

// Fills a flat table of row * 5 + point. The first four points are parts of the full scale taken
// from the setup, the fifth is the full scale itself: with a scale of 200 and a part of 0.25 the
// point is 50. Row 1, point 2 is at index 7.
void CMultimeterRunStep::ComputeNominals()
{
    const halvorsk::tagSetup& setup = *m_host.App().m_pSetup;
    m_dNominal.assign(size_t(Rows() * kPoints), 0.0);
    for (int r = 0; r < Rows(); ++r) {
        for (int k = 0; k < kPoints - 1; ++k)
            m_dNominal[size_t(r * kPoints + k)] = FullScale(r) * setup.m_dCalibPart[k];
        m_dNominal[size_t(r * kPoints + kPoints - 1)] = FullScale(r);
    }
}

void CMultimeterRunStep::SendToMeter(int code, int value) const
{
    // Without a frame window the command is dropped silently, so the run can go on with no meter
    // behind it.
    if (m_host.FrameWindow())
        m_host.ToFrame().Send(m_variant.meter, code, value);
}

void CMultimeterRunStep::SendRange() const
{
    // Rows count from 0 and the ranges sent from 1, so row 0 sends range 1.
    SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, m_nRow + 1);
}

bool CMultimeterRunStep::IsRangeBox(int id) const
{
    return (id >= m_variant.firstVoltageBox && id < m_variant.firstVoltageBox + int(m_bRangeU.size()))
           || id == m_variant.firstCurrentBox || id == m_variant.firstCurrentBox + 1;
}

plat::BOOL CMultimeterRunStep::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED) {
        const int id = int(plat::LOWORD(wParam));
        if (id == m_variant.startId) {
            OnStartStop();
            return plat::TRUE;
        }
        // Unlike the start button, a range box is also passed on to the base class after the start
        // button has been updated.
        if (IsRangeBox(id))
            UpdateStartButton(id);
    }
    return CCalibrationRunStep::OnCommand(wParam, lParam);
}

void CMultimeterRunStep::UpdateStartButton(int clickedId)
{
    // The members still hold the states from before the click, so they are refreshed before being
    // tested. The start button is then usable only if at least one box of the clicked box's group
    // is checked.
    UpdateData(plat::TRUE);
    const bool current = clickedId == m_variant.firstCurrentBox || clickedId == m_variant.firstCurrentBox + 1;
    const auto chosen = [](int box) { return box != 0; };
    EnableDlgItem(m_variant.startId, current ? std::any_of(m_bRangeI, m_bRangeI + 2, chosen)
                                             : std::any_of(m_bRangeU.begin(), m_bRangeU.end(), chosen));
}

// Serves as both start and stop, depending on what the kit's toggle returns. The button calls it,
// and so does the run itself when it ends or is cancelled.
void CMultimeterRunStep::OnStartStop()
{
    const bool running = m_kit.Toggle();
    UpdateData(plat::TRUE);
    m_bPolarity = 0;
    if (!running) {
        m_kit.StopTimer();
        SendToMeter(CMD_OFF, CMD_OFF);
        return;
    }
    m_saver.MarkChanged();
    // The grid is sized by the voltage rows even for the ammeter, which uses only its first two.
    // With four voltage rows there are 20 cells, of which the ammeter can mark the first 10. The
    // test r < 2 keeps the access inside m_bRangeI, and m_bRangeU needs an entry for each voltage
    // row.
    const int voltageRows = int(m_variant.voltageScales.size());
    std::vector<bool> chosen(size_t(voltageRows * kPoints), false);
    for (int r = 0; r < voltageRows; ++r) {
        const bool on = Ammeter() ? (r < 2 && m_bRangeI[r]) : m_bRangeU[size_t(r)] != 0;
        for (int k = 0; k < kPoints; ++k)
            chosen[size_t(r * kPoints + k)] = on;
    }
    m_kit.TakeCells(chosen);
    // The position is reset before the timer starts, so the first tick begins at the first point
    // of the first row.
    m_nRow = m_nPoint = 0;
    // The meter gets its start commands only after the timer has been started.
    if (!m_kit.StartTimer(plat::UINT(halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[m_variant.timeCode]))))
        return;
    SendStartCommands();
}

void CMultimeterRunStep::SendStartCommands()
{
    SendToMeter(CMD_ON, m_host.App().m_pSetup->m_nTizm[m_variant.timeCode]);
    const int frequencyPart = Ammeter() ? PART_FREQ_I : PART_FREQ_U;
    SendToMeter(Ammeter() ? CMD_SET_RANGE_I : CMD_SET_RANGE_U, Ammeter() ? 1 : m_variant.firstVoltageRange);
    SendToMeter(CMD_ON, Ammeter() ? PART_AMMETER : PART_VOLTMETER);
    SendToMeter(CMD_ON, frequencyPart);
    if (!HasModes())
        return;
    // Mode 0 switches the frequency part on and restarts it with 0; the two direct kinds restart
    // it with 1. Variants without signal kinds have already returned.
    if (m_nSignalMode == 0) {
        SendToMeter(CMD_ON, frequencyPart);
        SendToMeter(CMD_RESTART_FREQ, 0);
    } else {
        SendToMeter(CMD_RESTART_FREQ, 1);
    }
}

void CMultimeterRunStep::OnTimer(plat::UINT_PTR id)
{
    if (id == 1)
        RunPoint();
}

void CMultimeterRunStep::RunPoint()
{
    // The modal dialog and the wait both handle messages, so another tick can arrive while a point
    // is still open. The guard lives until the function returns and makes such a nested call leave
    // at once, as does a tick that arrives after the stop.
    CRunKit::Busy busy(m_kit);
    if (!busy || !m_kit.m_bRunning)
        return;
    if (m_variant.rangeAtEveryPoint)
        SendRange();
    // Cells are chosen by whole rows, so one left-out cell means the entire row can be passed
    // over. It costs one tick, whatever the number of points.
    if (m_kit.m_dCells[size_t(m_nRow * kPoints + m_nPoint)] == kCellLeftOut) {
        Advance(true);
        return;
    }
    switch (AskPoint()) {
    // Row and point stay as they are, so the next tick opens the dialog for the same point.
    case PointResult::again:
        return;
    case PointResult::cancelled:
        m_kit.End([this] { OnStartStop(); });
        return;
    case PointResult::stored:
    case PointResult::skipped:
        Advance(false);
        return;
    }
}

CMultimeterRunStep::PointResult CMultimeterRunStep::AskPoint()
{
    CDlgOutputForCalibration dialog(m_variant.output(), this);
    FillDialog(dialog);
    const int result = int(dialog.DoModal());
    if (result == plat::IDCANCEL)
        return PointResult::cancelled;
    // A dialog closed by neither OK nor cancel counts as skipped: the stored point keeps its
    // earlier value and the run goes on.
    if (result != plat::IDOK)
        return PointResult::skipped;
    double value = 0;
    if (!TakeReading(value))
        return PointResult::again;
    m_variant.element(m_host.App(), Ammeter(), m_nSignalMode, m_nRow).m_dPoint[m_nPoint] = value;
    return PointResult::stored;
}

void CMultimeterRunStep::FillDialog(CDlgOutputForCalibration& dialog) const
{
    static const char* const formats[3] = {"%10.1f", "+%10.1f", "-%10.1f"};
    const double nominal = m_dNominal[size_t(m_nRow * kPoints + m_nPoint)];
    dialog.m_strLimit = ConvertedLabel(FullScale(m_nRow), "%10.0f", Ammeter() ? "A" : "В");
    // A nominal that converts to less than 1e-6 is treated as zero, and the operator is asked for
    // an open input for current or a shorted one for voltage. Otherwise the format is picked by
    // signal mode, so mode 1 puts "+" and mode 2 "-" before the number.
    dialog.m_strVoltage = ConvertedValue(nominal) < 1e-6
        ? (Ammeter() ? "0Aэфф (разрыв)" : "0Вэфф (закоротка)")
        : ConvertedLabel(nominal, formats[m_nSignalMode], Ammeter() ? "Aэфф±1%" : "Вэфф±1%");
    dialog.m_strFrequency = m_variant.frequencyText;
    dialog.m_strQuantity = Ammeter() ? "ток:" : "напряжение:";
    dialog.m_nReadCode = Ammeter() ? CMD_READ_I : CMD_READ_U;
    dialog.m_nSignalMode = m_nSignalMode;
    // Carries the result of the previous attempt into the new dialog, which is how a reversed
    // signal leads to the warning when the point is asked again.
    dialog.m_bPolarity = m_bPolarity;
    dialog.m_pHost = &m_host;
}

// Gives a reference into the frame, so TakeReading can mark the field and later read the answer
// from the same place. It needs a frame, which TakeReading checks beforehand.
double& CMultimeterRunStep::ReadingField() const
{
    CMainFrameBase& frame = m_host.Frame();
    if (m_variant.meter == UM_HFMULT)
        return Ammeter() ? frame.m_dHfI : frame.m_dHfU;
    return Ammeter() ? frame.m_dLfI : frame.m_dLfU;
}

// The frame keeps an old value when the meter has none: the field is marked first, and no new
// value (or a reversed "+" voltage) leaves the point to be asked again.
bool CMultimeterRunStep::TakeReading(double& value)
{
    // With no frame the reading counts as 0.0 and as successful, otherwise the same point would be
    // asked for endlessly.
    if (!m_host.FrameWindow()) {
        value = 0.0;
        return true;
    }
    double& field = ReadingField();
    field = kNoReading;
    SendToMeter(Ammeter() ? CMD_READ_I : CMD_READ_U, READ_RAW);
    if (m_variant.settleSeconds > 0)
        halvorsk::Wait(m_variant.settleSeconds);
    if (HasModes() && !Ammeter() && m_nSignalMode == 1) {
        const halvorsk::tagVirtualPribor* pribor = m_host.App().m_pVirtualPribor;
        // A raw value below -5000 is taken as a reversed connection; -4000 would still pass. The
        // flag is recomputed at each such reading, so it clears once the polarity is right.
        m_bPolarity = pribor && pribor->m_LMult.m_dU < -5000.0 ? 1 : 0;
        if (m_bPolarity)
            return false;
    }
    value = field;
    return value != kNoReading;
}

void CMultimeterRunStep::Advance(bool rowFinished)
{
    // After point 4 the increment gives 5, which equals kPoints and starts a new row. When the row
    // is already finished the increment is not evaluated, and the point is reset below anyway.
    const bool newRow = rowFinished || ++m_nPoint >= kPoints;
    if (newRow) {
        m_nPoint = 0;
        ++m_nRow;
    }
    if (m_nRow >= Rows()) {
        // Sent in addition to the command that OnStartStop issues when it stops, so such a variant
        // switches the meter off twice.
        if (m_variant.offAtEnd)
            SendToMeter(CMD_OFF, CMD_OFF);
        m_kit.End([this] { OnStartStop(); });
        return;
    }
    // With the range at every point, a new row's range goes out with its first tick.
    if (m_variant.rangeAtEveryPoint != newRow)
        SendRange();
}

}  // namespace calibframe
