// The hand-guided point page: buttons, highlight and caption by point, the typed edits' hold
// on the refresh and on the write-back, the recording of the last reading.
#include "PointPage.h"

#include "ZemilMessages.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

constexpr unsigned kTickMs = 100;

// The page's own timer wins; without one the ticks come at a fixed kTickMs. The start wait and the
// spin's wrap are overwritten whatever the caller's rule held.
CCheckPageRule PointTimer(CCheckPageRule rule, const CPointPageRule& points)
{
    rule.timer = points.timer.value_or(CPageTimerRule::Fixed(kTickMs));
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    return rule;
}

}  // namespace

// The base class is initialised before m_points, so PointTimer and nCapacity still read `points`
// whole; the move into m_points comes last and has to stay there.
CPointPage::CPointPage(plat::UINT templateId, int nCells, CCheckPageRule rule, CPointPageRule points,
                       CHostConnection* host)
    : CCheckPage(templateId, nCells, PointTimer(std::move(rule), points), points.nCapacity, host), m_points(std::move(points))
{
}

// `cell` counts from the grid's start, not from the page's first cell. With 2 cells per point and
// 3 points, cell 7 gives 7 / 2 = 3, 3 % 3 = 0, so point 1 again. The max calls keep a rule with a
// zero count from dividing by zero.
int CPointPage::PointOfCell(int cell) const
{
    return cell / std::max(m_points.nCellsPerPoint, 1) % std::max(m_points.nPoints, 1) + 1;
}

void CPointPage::OnFirstActivation()
{
    m_pCellWnd.clear();
    // Entry i stands for grid cell i even when its edit is null, because PaintGrid passes the
    // index to PointOfCell.
    for (int i = 0; i < m_points.nGridCells; ++i)
        m_pCellWnd.push_back(CellEdit(m_points.nFirstGridCell + i));
}

void CPointPage::DoDataExchange(plat::CDataExchange* pDX)
{
    // What the user is typing stays as typed: the cell takes it before the cells are shown.
    if (!pDX->m_bSaveAndValidate && m_nTypedEdit != 0)
        if (const int cell = CellOfEdit(m_nTypedEdit); cell >= 0)
            m_strCell[size_t(cell)] = GetDlgItemText(m_nTypedEdit).toStdString();
    CCheckPage::DoDataExchange(pDX);
}

plat::BOOL CPointPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    if (code == plat::EN_KILLFOCUS && IsTypedEdit(id)) {
        // The typed text is taken into the cells first; only then is the hold released, after
        // which OnTick reads the meters again. The base class does not see this notification.
        UpdateDataGuarded(plat::TRUE);
        m_nTypedEdit = 0;
        return plat::TRUE;
    }
    // Whether a step button was pressed is settled first, but OnPointChanged runs after the base
    // class has handled the click, so an override finds the point already moved. It is called
    // whatever the base class returned.
    const bool stepped = code == plat::BN_CLICKED && (id == m_rule.ids.nBack || id == m_rule.ids.nNext);
    const plat::BOOL handled = CCheckPage::OnPageCommand(wParam, lParam);
    if (stepped)
        OnPointChanged();
    return handled;
}

bool CPointPage::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && IsTypedEdit(GetDlgCtrlID(w))) {
            // The edits are read into the cells before the hold begins. From then until the edit
            // loses the focus, OnTick skips its reads and DoDataExchange keeps this edit's text.
            // The event still goes on to the base class.
            UpdateDataGuarded(plat::TRUE);
            m_nTypedEdit = GetDlgCtrlID(w);
        }
    }
    return CCheckPage::eventFilter(watched, e);
}

bool CPointPage::IsTypedEdit(int id) const
{
    return std::find(m_points.typedEdits.begin(), m_points.typedEdits.end(), id) != m_points.typedEdits.end();
}

// Relies on the cell edits having consecutive ids. With a first id of 1000 and 10 cells, id 1003
// is cell 3 and id 1010 gives -1, so DoDataExchange leaves the cells alone.
int CPointPage::CellOfEdit(int id) const
{
    const int cell = id - m_rule.ids.nFirstCell;
    return cell >= 0 && cell < int(m_strCell.size()) ? cell : -1;
}

void CPointPage::SetCurrentPoint(int point)
{
    // "Записать" is enabled exactly while running; the steps stay within the points.
    const bool running = m_bRunning != 0;
    EnableDlgItem(m_rule.ids.nRecord, running);
    // With 3 points on a running page, point 1 can only go on, point 2 can go both ways and point
    // 3 can only go back; point 0, no current point, can do neither.
    EnableDlgItem(m_rule.ids.nBack, running && point >= 2);
    EnableDlgItem(m_rule.ids.nNext, running && point >= 1 && point < m_points.nPoints);
    PaintGrid(point);
    // Without a current point the hint is emptied even on a page that has no caption format; with
    // one, such a page's hint is left untouched.
    if (point == 0) {
        SetDlgItemText(m_rule.ids.nHint, QString());
        return;
    }
    if (m_points.nCaption != 0)
        SetDlgItemText(m_rule.ids.nHint, Caption(point));
}

void CPointPage::PaintGrid(int point)
{
    for (int i = 0; i < int(m_pCellWnd.size()); ++i) {
        QWidget* cell = m_pCellWnd[size_t(i)];
        if (!cell)
            continue;
        // A default palette takes back the colours an earlier Paint set.
        if (point == 0)
            cell->setPalette(QPalette());
        else if (PointOfCell(i) == point)
            m_colours.Paint(cell, CPointColours::blue, plat::RGB(255, 255, 255));
        else
            m_colours.Paint(cell, CPointColours::face, plat::RGB(0, 0, 0));
        cell->repaint();
    }
}

QString CPointPage::Caption(int point) const
{
    // Each label replaces the first "%s" still left, so "%s / %s" with labels reading A and B
    // becomes "A / B". Surplus labels are ignored, and a point without a row of labels gets the
    // format as it stands.
    QString caption = QString::fromStdString(plat::LoadString(m_points.nCaption));
    if (point < 1 || point > int(m_points.captionLabels.size()))
        return caption;
    for (int label : m_points.captionLabels[size_t(point - 1)]) {
        const qsizetype at = caption.indexOf(QStringLiteral("%s"));
        if (at < 0)
            break;
        caption.replace(at, 2, GetDlgItemText(label));
    }
    return caption;
}

void CPointPage::OnTick()
{
    if (m_nTypedEdit != 0) {
        // No read follows that would clear the busy flag, so it is cleared here; otherwise it
        // would stay set after a skipped tick. An OnRead override has to see to it in the same
        // way, for instance through ShowReading.
        m_bBusy = 0;
        return;
    }
    OnRead();
}

void CPointPage::Record(int point, double value)
{
    // With the grid starting at cell 5, point 3 goes to cell 7. A point below 1, or a cell past
    // the page's count or the stored cells, stores nothing here, yet the base class is still told
    // of the reading.
    if (const int cell = m_points.nFirstGridCell + point - 1; point >= 1 && cell < std::min(m_nCells, int(m_strCell.size())))
        m_strCell[size_t(cell)] = RecordText("%0.3f", value);
    CCheckPage::Record(point, value);
}

CCheckPageRule CPointPage::PointRule(const CCheckPageIds& ids, std::vector<plat::UINT> meters, int hintId,
                                     int measuredId)
{
    CCheckPageRule rule;
    rule.ids = ids;
    rule.ids.nHint = hintId;
    if (measuredId != 0)
        rule.ids.nMeasured = measuredId;
    rule.instruments = std::move(meters);
    return rule;
}

void CPointPage::AddRunControls(plat::DialogTemplate& dialog) const { AddRunButtons(dialog.items, m_rule.ids); }

void CPointPage::BuildTemplate()
{
    // The run buttons go into a copy, so m_points.dialog stays without them and building again
    // would not add them twice.
    plat::DialogTemplate dialog = m_points.dialog;
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QString::fromUtf8(m_points.title));
}

void CPointPage::SwitchOn(const CMeterSetup& meter)
{
    // A non-zero nOnCode is sent as it is; otherwise nMeasureTime is an index into the set-up's
    // list, and the value found there is sent.
    const int onValue = meter.nOnCode != 0 ? int(meter.nOnCode) : int(m_pSetup->m_nTizm[meter.nMeasureTime].Get());
    SendMessageToFrame(meter.message, CMD_ON, onValue);
    SendMessageToFrame(meter.message, CMD_SET_RANGE_U, meter.nRangeU);
    // An unset optional sends no command, whereas a value of 0 is sent.
    if (meter.rangeI)
        SendMessageToFrame(meter.message, CMD_SET_RANGE_I, *meter.rangeI);
    for (int part : meter.parts)
        SendMessageToFrame(meter.message, CMD_ON, part);
    if (meter.restartFreq)
        SendMessageToFrame(meter.message, CMD_RESTART_FREQ, *meter.restartFreq);
}

void CPointPage::ShowReading(double value)
{
    m_dValue = value;
    m_strMeasured = plat::Format("%0.3f", m_dValue);
    // This passes through DoDataExchange, which first saves the text of a focused typed edit, so a
    // read that ends late does not overwrite it.
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

// Zero counts as a reading: with "%0.3f", 0 is stored as "0.000" and -1 as "не изм.".
std::string CPointPage::RecordText(const char* format, double value)
{
    return value < 0.0 ? std::string("не изм.") : plat::Format(format, value);
}

double CPointPage::ReadVoltage(plat::UINT meter, int code)
{
    // The command goes out before the host's record is read; the other way round, the value would
    // be the previous one. Every meter but UM_LFMULT is read from the HF record.
    SendMessageToFrame(meter, CMD_READ_U, code);
    return meter == UM_LFMULT ? Records().LfVoltage() : Records().HfVoltage();
}
