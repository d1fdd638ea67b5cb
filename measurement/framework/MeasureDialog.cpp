// The measurement dialog shell: start and stop of a run, the graph buttons and readouts.
#include "MeasureDialog.h"

#include "GraphKeptPoints.h"
#include "MeasurementHelpers.h"
#include "StepDialog.h"
#include "StepIds.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "FileErrors.h"
#include "tagSetup.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/tooltipctrl.h"
#include "platform/ui.h"

#include <QApplication>
#include <QIcon>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace measurement {

namespace {


// Runs a sweep from a dialog and moves its graphs and settings to and from files. OnStart toggles
// between Begin, which fixes the run values and starts the worker, and End, which stops it, shows
// the remaining records and restores what the run changed. During a run the window's messages ask
// for delivery, and DeliverPoints passes queued records to OnStep. m_layout says which controls
// and file formats a dialog has. The loaders parse a file into a local value first and then
// replace graphs and members.
bool Among(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

GraphBlock GraphBlockOf(graph::CGraphWnd& g, std::vector<std::pair<double, double>> points)
{
    // The braces fill GraphBlock in member order: both scales, then the maximum before the minimum
    // of each axis. Reordering the struct would silently change what these values mean.
    GraphBlock b{g.GetScaleX(), g.GetScaleY(), g.GetMaxX(), g.GetMinX(), g.GetMaxY(), g.GetMinY()};
    b.points = std::move(points);
    plat::COLORREF color = 0, colorPeregruz = 0, colorIndikator = 0;
    g.GetMinMaxPredel(b.predel, b.peregruz, b.indikator);
    g.GetColorGraph(color, colorPeregruz, colorIndikator);
    // Colours are held as signed 32-bit numbers here and cast back to COLORREF when they are
    // applied to a graph.
    b.color = int32_t(color);
    b.colorPeregruz = int32_t(colorPeregruz);
    b.colorIndikator = int32_t(colorIndikator);
    return b;
}

// Reads the points back from the graph itself; FilePoints prefers the kept collection where the
// graph has one.
std::vector<std::pair<double, double>> DrawnPoints(graph::CGraphWnd& g)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < g.GetCountPoints(); ++i) {
        double x = 0.0, y = 0.0;
        g.GetAtPoint(i, x, y);
        points.emplace_back(x, y);
    }
    return points;
}

void ApplyScales(graph::CGraphWnd& g, const GraphBlock& b)
{
    g.SetScaleX(b.scaleX);
    g.SetScaleY(b.scaleY);
    g.SetMinX(b.minX);
    g.SetMaxX(b.maxX);
    g.SetMinMaxY(b.minY, b.maxY);
}

// The key line of the text form, from the host's records (the default without them).
std::string GraphKey(const halvorsk::tagSetup* setup)
{
    // SaveText writes this key and LoadText parses with it, so both must take it from here.
    return setup ? setup->m_szGraphKey[1].Text() : std::string("character achh for zhf");
}

// A change of the progress bar, painted with the dialog's next paint: QProgressBar paints
// itself at once on a new value or range, one paint more per point beside the graph's.
template <typename Change>
void ChangeProgress(QProgressBar* bar, Change change)
{
    // A dialog template may have no progress bar; the change is then dropped.
    if (!bar)
        return;
    bar->setUpdatesEnabled(false);
    change(*bar);
    bar->setUpdatesEnabled(true);  // schedules the paint
}

}  // namespace

// In the plain style of the system the dialogs come from: the blocks of its chunk are filled
// rectangles, where the default style strokes a wide slanted line for every stripe of the
// chunk on each new value, a paint that costs more than the point's graph.
QWidget* NewProgress(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    // QStyleFactory gives null for a style it does not have, and the bar then keeps the
    // application's style.
    if (QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"))) {
        // setStyle does not take ownership, so the bar is made the parent and deletes the style
        // with itself.
        plain->setParent(bar);
        bar->setStyle(plain);
    }
    return bar;
}

// The undo buttons draw the undo arrow.
// The bitmap button of the text "UNDO_": its pictures "UNDO_U", "UNDO_D", "UNDO_F" and "UNDO_X"
// for the button up, under the pointer or pressed, focused and disabled.
QWidget* NewUndoButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    QIcon icon(plat::LoadPicture("UNDO_U"));
    icon.addPixmap(plat::LoadPicture("UNDO_D"), QIcon::Active);
    icon.addPixmap(plat::LoadPicture("UNDO_F"), QIcon::Selected);
    icon.addPixmap(plat::LoadPicture("UNDO_X"), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 14));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

QString MarkerReadout(const char* prefix, const QString& text)
{
    // A single blank stands for no value: the prefix is left out too and blanks fill the field.
    if (text == QStringLiteral(" "))
        return QString(20, QLatin1Char(' '));
    // A nine-character text such as "1.250 кГц" gets four blanks before it, so the readouts line
    // up on the right. A text longer than 13 is not cut.
    return QString::fromUtf8(prefix) + text.rightJustified(13, QLatin1Char(' '));
}

// The worker's arguments read m_host, because the host parameter is already moved from; m_host
// must therefore be declared before m_worker. Without a host or without a parent the worker gets 0
// and null.
CMeasureDialog::CMeasureDialog(plat::UINT templateId, QWidget* parent, std::optional<CPluginHost> host,
                               MeasureDialogLayout layout)
    : halvorsk::CDialogM(templateId, parent),
      m_host(std::move(host)),
      m_layout(std::move(layout)),
      m_worker(m_host && parent ? m_host->FrameWindow() : 0, m_host && parent ? &m_host->Frame() : nullptr)
{
}

CMeasureDialog::~CMeasureDialog() { m_worker.Stop(); }

void CMeasureDialog::GiveMembers(const CMeasureSettings& settings, int mode, int step)
{
    // The cast limits the assignment to the settings base, leaving the rest of the dialog
    // untouched.
    static_cast<CMeasureSettings&>(*this) = settings;
    m_nMode = mode;
    m_nStep = step;
}

void CMeasureDialog::TakeMembers(CMeasureSettings& settings, int& mode) const
{
    // Copies just the settings part of the dialog. The step is not handed back, as GiveMembers
    // merely passes it in.
    settings = *this;
    mode = m_nMode;
}

// Null without a host, so callers test the result before they use it.
halvorsk::tagSetup* CMeasureDialog::Setup() const { return m_host ? m_host->App().m_pSetup : nullptr; }

void CMeasureDialog::OnStart()
{
    // A refusal is possible only when starting; a stop goes straight on.
    if (!m_bRunning) {
        const QString refusal = CannotStart();
        if (!refusal.isEmpty()) {
            // StartRefinement sets the flag before it calls OnStart, so a refused start must clear
            // it, or the next ordinary run would keep the old graphs.
            m_bRefine = 0;
            plat::AfxMessageBox(refusal.toStdString(), plat::MB_OK | plat::MB_ICONEXCLAMATION);
            return;
        }
    }
    // The state flips first, and the same call then starts or stops the run. OnCancel and OnOK
    // rely on this to stop a run.
    m_bRunning = !m_bRunning;
    LockForRun(m_bRunning);
    ClearReadouts();
    if (m_bRunning)
        Begin();
    else
        End();
}

// Call this while no run is on: OnStart toggles, so during a run it would stop that run instead of
// starting the refinement.
void CMeasureDialog::StartRefinement(double start, double stop, double step, int range)
{
    m_dRunStart = start;
    m_dRunStop = stop;
    m_dRunStep = step;
    m_nRunRange = range;
    // The ordinary procedure is forced, so an empty frequency table cannot refuse a refinement.
    m_nRunProcedure = procedureOrdinary;
    m_bRefine = 1;
    // Makes CannotStart look at the run's procedure and keeps Begin from overwriting the values
    // above with the dialog's own.
    m_bRunParametersGiven = true;
    OnStart();
    // Normally the next run takes the dialog's values again; with refineStays later runs go on
    // using the given ones.
    m_bRunParametersGiven = m_layout.refineStays;
}

void CMeasureDialog::LockForRun(bool running)
{
    for (int id : m_layout.runLocked)
        EnableDlgItem(id, !running);
    for (graph::CGraphWnd* g : m_graphs) {
        g->setEnabled(!running);
        g->SetProhibited(running);
    }
    SetDlgItemText(IDC_START_STOP, running ? TemplateText("&Стоп", "&Stop") : TemplateText("&Старт", "&Start"));
}

void CMeasureDialog::Begin()
{
    m_bScan = IsDlgButtonChecked(IDC_SCAN);
    halvorsk::tagSetup* setup = Setup();
    if (setup && m_layout.savesMassFreq) {
        // The record belongs to the host and outlives the run, so the old value is saved here and
        // put back in End. Both places test savesMassFreq and must stay paired.
        m_nSavedMassFreq = setup->m_nMassFreqMax[1];
        setup->m_nMassFreqMax[1] = 1;
    }
    // A refine flag that a loaded file set keeps the graphs, but the run is the dialog's own.
    if (!m_bRefine)
        ClearGraphsForRun();
    if (!m_bRunParametersGiven)
        TakeRunParameters();
    // The sweep may use the run values as soon as it starts, so everything is prepared before
    // StartSweep.
    PrepareRun();
    StartSweep();
}

void CMeasureDialog::StartSweep()
{
    m_worker.Start(GetSafeHwnd(), [this] { OnProcess(); });
}

void CMeasureDialog::StopSweep() { m_worker.Stop(); }

void CMeasureDialog::End()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The order matters: the worker stops first so that no new records come, then the queued ones
    // are delivered. Only after that are the bar and the frequency text reset, since late records
    // could change them again.
    StopSweep();
    m_pointPacer.Ran();
    DeliverPoints();
    ChangeProgress(Item<QProgressBar>(IDC_PROGRESS), [](QProgressBar& bar) { bar.setValue(0); });
    SetDlgItemText(IDC_PROGRESS_GROUP, ResourceText(m_layout.idleGroupText));
    m_strFreq.clear();
    SetDlgItemText(IDC_CURRENT_FREQ, m_strFreq);
    // Undoes the change Begin made to the host's record.
    if (halvorsk::tagSetup* setup = Setup(); setup && m_layout.savesMassFreq)
        setup->m_nMassFreqMax[1] = m_nSavedMassFreq;
    RedrawGraphs();
    // Cleared before AfterRun, which therefore sees the flag set only in a dialog with
    // refineStays.
    if (!m_layout.refineStays)
        m_bRefine = 0;
    AfterRun();
    QApplication::restoreOverrideCursor();
    ClearReadouts();
}

void CMeasureDialog::ClearGraphsForRun()
{
    for (graph::CGraphWnd* g : m_graphs) {
        g->ClearColl();
        // The value axis starts at 0 to 1 because the graph has no points left to scale by.
        g->SetMinMaxY(0.0, 1.0);
        g->ShowGraph();
    }
}

void CMeasureDialog::TakeRunParameters()
{
    // The run works on copies, which lets a refinement use another range and step without touching
    // the dialog's own settings.
    m_dRunStart = m_dFreqStart;
    m_dRunStop = m_dFreqStop;
    m_dRunStep = m_dFreqStep;
    m_nRunRange = m_nRange;
    m_nRunProcedure = m_nProcedure;
}

QString CMeasureDialog::CannotStart() const
{
    // A refinement is judged by its own procedure, not by the one chosen in the dialog. An empty
    // result means the run may start.
    const int procedure = m_bRunParametersGiven ? m_nRunProcedure : m_nProcedure;
    return procedure == procedureTable && m_arrFreqTable.empty() ? ResourceText(IDS_EMPTY_TABLE) : QString();
}

SettingSlots CMeasureDialog::BlockSlots()
{
    // Remembers the flag before a file's settings can replace it. LoadBinary calls this again as
    // the argument of ApplySettings, so the copy is fresh at the moment the settings are written.
    m_bRefineKept = m_bRefine;
    return SharedSettingsSlots(*this, *this);
}

void CMeasureDialog::RedrawGraphs()
{
    for (graph::CGraphWnd* g : m_graphs)
        g->ShowGraph();
}

void CMeasureDialog::ClearReadouts()
{
    for (int id : m_layout.readouts)
        SetDlgItemText(id, QString());
}

void CMeasureDialog::SetFreqOnScreen(double f)
{
    std::string prefix;
    halvorsk::ConvertTo(f, prefix);
    // The text is kept in m_strFreq as well as put on the control; End clears both.
    m_strFreq = QString::fromStdString(plat::Format("%10.3f %sГц", f, prefix.c_str()));
    SetDlgItemText(IDC_CURRENT_FREQ, m_strFreq);
}

void CMeasureDialog::ShowProgress(const QString& text, int index, int count)
{
    // Index 0 marks the start of a pass, so each pass gets its own range and an empty bar. A
    // negative count is taken as 0.
    if (index == 0)
        ChangeProgress(Item<QProgressBar>(IDC_PROGRESS), [count](QProgressBar& bar) {
            bar.setRange(0, std::max(count, 0));
            bar.setValue(0);
        });
    SetDlgItemText(IDC_PROGRESS_GROUP, text);
}

QString CMeasureDialog::ProgressTitle(int pass) const
{
    // The automatic procedure has three passes, titled by number 0 to 2. The other known
    // procedures share one title, and anything else gives an empty one.
    if (m_nProcedure == procedureAuto) {
        const plat::UINT ids[] = {IDS_PASS_FIRST, IDS_PASS_RIGHT, IDS_PASS_LEFT};
        return pass >= 0 && pass <= 2 ? ResourceText(ids[pass]) : QString();
    }
    return m_nProcedure >= procedureOrdinary && m_nProcedure <= procedureTable ? ResourceText(IDS_PASS_MEASURING)
                                                                                : QString();
}

void CMeasureDialog::ShowStepProgress(const SweepPoint& point)
{
    // Index counts from 0 but is shown from 1: index 0 of 20 passes 1 and 20. The resource text
    // must hold two integer fields in that order.
    const QString step =
        QString::fromStdString(plat::Format(tessaprim::LS(IDS_STEP_OF).c_str(), point.Index + 1, point.Count));
    ShowProgress(ProgressTitle(point.Pass) + QLatin1Char(' ') + step, point.Index, point.Count);
}

void CMeasureDialog::PlaceGraph(graph::CGraphKeptPoints& g, int drawingType, const char* name, int placeholder,
                                int undoId)
{
    g.Create(this, 0);
    g.SetTypeProw(drawingType);
    g.setEnabled(true);
    g.show();
    g.SetNameGraph(QString::fromUtf8(name));
    // The placeholder control only marks the place; the graph takes over its rectangle.
    g.setGeometry(GetItemRect(placeholder).ToQRect());
    g.SetStateMarker(-1.0, -1.0, -1.0);
    // An undoId of 0 means that the graph has no undo button.
    if (!undoId)
        return;
    EnableDlgItem(undoId, g.Undo(1) != 0);
    g.SetUndoRedoButton(Item<QAbstractButton>(undoId), nullptr);
    GetDlgItem(undoId)->raise();  // the button lies on the graph's corner
}

void CMeasureDialog::AddTips(int undoId, int redoId, int line3dBId, plat::UINT undoTip, plat::UINT redoTip,
                             plat::UINT line3dBTip)
{
    // Held in a member so that the tooltips live on after this call; a second call replaces the
    // first set.
    m_tips = std::make_unique<plat::CToolTipCtrl>();
    if (!m_tips->Create(this, plat::TTS_ALWAYSTIP))
        return;  // the dialog goes on without tooltips
    m_tips->AddTool(GetDlgItem(undoId), undoTip);
    m_tips->AddTool(GetDlgItem(redoId), redoTip);
    m_tips->AddTool(GetDlgItem(line3dBId), line3dBTip);
    m_tips->Activate(plat::TRUE);
}

void CMeasureDialog::StepProgress()
{
    ChangeProgress(Item<QProgressBar>(IDC_PROGRESS), [this](QProgressBar& bar) {
        // QProgressBar ignores a value above its maximum. Without the limit, a bar at 98 of 100
        // with a step of 5 would stay at 98 instead of filling.
        bar.setValue(std::min(bar.value() + m_nProgressStep, bar.maximum()));
    });
}

void CMeasureDialog::DeliverPoints()
{
    // Takes whatever the worker has queued and hands it on in order. End calls this once more
    // after the stop, so the last records are not lost.
    for (const auto& [kind, point] : m_worker.TakePoints())
        OnStep(kind, point);
}

plat::LRESULT CMeasureDialog::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    switch (message) {
    case WM_SWEEP_POINT:
        // The message carries no record, it only asks for a delivery. As DeliverPoints takes all
        // that is queued, one delivery can serve several messages.
        m_pointPacer.Ask();
        return 0;
    case plat::WM_COMMAND:
        // Only the control's id in the low word is passed on, not the notification code.
        SendCommand(plat::LOWORD(wParam));
        return 0;
    case graph::UM_GRAPH_NOTIFY:
        // Other graph notifications are swallowed here and do not reach the base class.
        if (wParam == graph::GRAPH_NOTIFY_READOUTS)
            OnGraph();
        return 0;
    default:
        return halvorsk::CDialogM::WindowProc(message, wParam, lParam);
    }
}

plat::BOOL CMeasureDialog::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // The records that came before the command are shown before it, as they came.
    m_pointPacer.Flush();
    // Everything but a button click, such as a combo box change, is left to the base class.
    if (plat::HIWORD(wParam) != plat::BN_CLICKED)
        return halvorsk::CDialogM::OnCommand(wParam, lParam);
    const int id = int(plat::LOWORD(wParam));
    switch (id) {
    case IDC_START_STOP: OnStart(); return plat::TRUE;
    case IDC_LOAD_CHARACTER: OnLoadCharacter(); return plat::TRUE;
    case IDC_SAVE_CHARACTER: OnSaveCharacter(); return plat::TRUE;
    case IDC_REFINE: OnAfcSpecification(); return plat::TRUE;
    case IDBACK: EndDialog(IDBACK); return plat::TRUE;
    case plat::IDHELP: ShowDialogHelp(*this); return plat::TRUE;
    default:
        // The graphs' own buttons are tried first; an id that none of them has goes to the base
        // class.
        return OnGraphButton(id) ? plat::TRUE : halvorsk::CDialogM::OnCommand(wParam, lParam);
    }
}

// Undo answers whether another step can be undone; both 3 dB buttons share one flag.
bool CMeasureDialog::OnGraphButton(int id)
{
    for (const GraphButtons& b : m_layout.graphButtons) {
        // at() throws when the layout names a graph that the dialog has not put into m_graphs.
        graph::CGraphWnd* g = m_graphs.at(size_t(b.graph));
        if (id == b.undoId) {
            // The button is disabled once nothing more can be undone.
            EnableDlgItem(id, g->Undo(0) != 0);
            return true;
        }
        if (id == b.line3dBId) {
            // The flag is used first and flipped afterwards, so presses alternate. Since it is
            // shared, a press on one graph also decides what the next press does on another.
            g->SetLine3dB(m_b3dBFromMax != 0, -123.0);
            m_b3dBFromMax = !m_b3dBFromMax;
            return true;
        }
    }
    return false;
}

void CMeasureDialog::OnCancel()
{
    // Closing during a run goes through the normal stop, so End delivers the last records and
    // restores the host's record before the dialog ends.
    if (m_bRunning)
        OnStart();
    halvorsk::CDialogM::OnCancel();
}

void CMeasureDialog::OnOK()
{
    // Stopped first for the same reason as in OnCancel; the points still queued are delivered
    // before the dialog closes.
    if (m_bRunning)
        OnStart();
    halvorsk::CDialogM::OnOK();
}

void CMeasureDialog::OnGraph()
{
    QString level, m1, m2, dF;
    double x1 = 0.0, x2 = 0.0;
    // The readouts follow graph 0, whichever graph sent the notification. The call also fills x1
    // and x2, which are not needed here.
    m_graphs.at(0)->GetParam(level, m1, m2, dF, x1, x2);
    m_strLevel = MarkerReadout("Уров. ", level);
    m_strM1 = MarkerReadout("M1 -> ", m1);
    m_strM2 = MarkerReadout("M2 -> ", m2);
    m_strDF = MarkerReadout(m_layout.differencePrefix, dF);
    UpdateData(plat::FALSE);
}

void CMeasureDialog::ApplyViewOnly()
{
    if (!m_bViewOnly)
        return;
    setWindowTitle(ResourceText(m_layout.viewOnlyCaption));
    for (int id : m_layout.viewOnlyDisabled)
        EnableDlgItem(id, false);
    // Asks for a file at once, after the controls are disabled. If the user cancels, the dialog
    // simply stays without a characteristic.
    OnLoadCharacter();
}

void CMeasureDialog::ShowControlsOfPair(const PairControls& controls, bool ammeter)
{
    for (int id : controls.resistances)
        ShowDlgItem(id, !ammeter);
    // The check box serves both kinds of meter and only changes its text.
    SetDlgItemText(controls.attenuationCheck,
                   ResourceText(ammeter ? controls.resistanceText : controls.attenuationText));
}


std::string CMeasureDialog::Extension(const std::string& path) const
{
    std::string ext = std::filesystem::path(path).extension().string();
    // The extension comes with its dot, which is removed, and is then lowered: "A.TXT" gives "txt"
    // and a name without one gives "". The layout's extension lists must therefore be lower case
    // and without dots.
    if (!ext.empty())
        ext.erase(0, 1);
    return QString::fromStdString(ext).toLower().toStdString();
}

void CMeasureDialog::OnSaveCharacter()
{
    const CharacteristicFiles& f = m_layout.files;
    const auto path = plat::FileDialog({false, f.defaultExtension, std::string("*.") + f.defaultExtension,
                                        f.saveFilter, {}, false, this});
    if (!path)
        return;
    const std::string ext = Extension(*path);
    // Binary extensions are tested first. Saving writes text only for the first text extension,
    // while loading accepts each one in the list.
    if (Among(f.binary, ext))
        SaveBinary(*path);
    else if (!f.text.empty() && ext == f.text.front())
        SaveText(*path);
}

void CMeasureDialog::SaveBinary(const std::string& path)
{
    Characteristic c;
    c.settings = CollectSettings(BlockSlots());
    c.b3dBFromMax = m_b3dBFromMax;
    c.levelUnit = m_nUnit;
    // Limited both by the graphs the dialog has and by the number the format holds.
    for (size_t k = 0; k < m_graphs.size() && int(k) < m_layout.files.format.graphCount; ++k)
        c.graphs.push_back(BlockOf(int(k)));
    try {
        // The bytes are built in memory first, so a failure in the format leaves the file on disk
        // untouched.
        const std::vector<uint8_t> bytes = WriteCharacteristic(m_layout.files.format, BlockSlots(), c);
        // A result of 0 means success; otherwise it is the cause to report. The second argument of
        // WorkWithFileError is 0 for file causes and 1 for archive causes.
        if (const int cause = SaveCharacteristicBytes(path, std::string(bytes.begin(), bytes.end())))
            halvorsk::WorkWithFileError(cause, 0);
    } catch (const plat::ArchiveError& e) {
        halvorsk::WorkWithFileError(e.cause(), 1);
    }
}

std::vector<std::pair<double, double>> CMeasureDialog::FilePoints(int index)
{
    graph::CGraphWnd& g = *m_graphs.at(size_t(index));
    auto* kept = dynamic_cast<graph::CGraphKeptPoints*>(&g);
    // A graph without a kept collection can give only the points it draws.
    if (!kept)
        return DrawnPoints(g);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < kept->GetCountColl(); ++i) {
        double x = 0.0, value = 0.0, dB = 0.0;
        kept->GetPointFromColl(i, x, value, dB);
        // The file takes the value of a kept point, not its dB number.
        points.emplace_back(x, value);
    }
    return points;
}

GraphBlock CMeasureDialog::BlockOf(int index)
{
    return GraphBlockOf(*m_graphs.at(size_t(index)), FilePoints(index));
}

void CMeasureDialog::SaveText(const std::string& path)
{
    graph::CGraphWnd& g = *m_graphs.at(0);
    CharacteristicText t;
    t.points = DrawnPoints(g);
    // Called without points, which t already holds; the block serves only to collect scales,
    // limits and colours of graph 0.
    const GraphBlock b = GraphBlockOf(g, {});
    t.peregruz = b.peregruz;
    t.indikator = b.indikator;
    t.predel = b.predel;
    t.color = b.color;
    t.colorPeregruz = b.colorPeregruz;
    t.colorIndikator = b.colorIndikator;
    t.nx = b.scaleX;
    t.ny = b.scaleY;
    t.maxX = b.maxX;
    t.minX = b.minX;
    t.maxY = b.maxY;
    t.minY = b.minY;
    // Adds the settings after the graph's values are in place; TakeText is its counterpart on
    // loading.
    FillText(t);
    const std::string bytes =
        FormatCharacteristicText(GraphKey(Setup()), m_layout.files.text.front(), t, m_layout.files.textLimits,
                                 m_layout.files.textPointFormat);
    if (const int cause = SaveCharacteristicBytes(path, bytes))
        halvorsk::WorkWithFileError(cause, 0);
}

void CMeasureDialog::FillText(CharacteristicText& t)
{
    t.zatuch = m_bAttenuation;
    t.r1 = m_dR1;
    t.r2 = m_dR2;
    t.ugen = m_dLevel;
}

void CMeasureDialog::OnLoadCharacter()
{
    const CharacteristicFiles& f = m_layout.files;
    const auto path = plat::FileDialog({true, f.defaultExtension, std::string("*.") + f.defaultExtension,
                                        f.loadFilter, {}, false, this});
    if (!path)
        return;
    // Comes after the file is chosen, so cancelling the file dialog changes nothing.
    BeforeLoad();
    const std::string ext = Extension(*path);
    if (Among(f.binary, ext)) {
        LoadBinary(*path);
    } else if (Among(f.text, ext)) {
        LoadText(*path);
    } else {
        LoadOtherExtension();
    }
    // The loaders report their own errors and return nothing, so the redraw and AfterLoadAttempt
    // follow a failed load too.
    RedrawGraphs();
    AfterLoadAttempt();
}

void CMeasureDialog::LoadOtherExtension()
{
    // An extension in neither list empties the graphs but leaves the settings as they are.
    for (graph::CGraphWnd* g : m_graphs)
        g->ClearColl();
}

// The whole file is read before anything changes.
void CMeasureDialog::LoadBinary(const std::string& path)
{
    const std::optional<std::string> bytes = LoadCharacteristicBytes(path);
    if (!bytes) {
        // Whatever kept the bytes from being read is reported as a file not found.
        halvorsk::WorkWithFileError(plat::FileError::fileNotFound, 0);
        return;
    }
    Characteristic c;
    try {
        c = ReadCharacteristic(m_layout.files.format, BlockSlots(), std::vector<uint8_t>(bytes->begin(), bytes->end()));
    } catch (const plat::ArchiveError& e) {
        halvorsk::WorkWithFileError(e.cause(), 1);
        return;
    }
    for (graph::CGraphWnd* g : m_graphs)
        g->ClearColl();
    ApplySettings(BlockSlots(), c.settings);
    // Must follow ApplySettings, as it deals with the refine flag that BlockSlots had kept.
    TakeBlockRefineFlag();
    m_b3dBFromMax = c.b3dBFromMax;
    // Blocks beyond the dialog's graphs are ignored, and graphs without a block stay empty.
    for (size_t k = 0; k < c.graphs.size() && k < m_graphs.size(); ++k)
        ApplyGraph(int(k), c.graphs[k]);
    // The level unit in c is not applied above; TakeCharacteristic gets the whole record,
    // including that.
    TakeCharacteristic(c);
    // Brings the new members onto the controls before InitializeAfterLoad runs.
    UpdateData(plat::FALSE);
    InitializeAfterLoad();
}

void CMeasureDialog::ApplyGraph(int index, const GraphBlock& b)
{
    graph::CGraphWnd& g = *m_graphs[size_t(index)];
    const bool scales = m_layout.files.scalesApplied;
    // The scales are set before the points go in and once more after them, so that the file's
    // limits hold at the end whatever adding points did to them.
    if (scales)
        ApplyScales(g, b);
    for (const auto& [x, y] : b.points)
        AddPointToColl(x, y, index);
    if (scales)
        ApplyScales(g, b);
    // A block without a trailer has no limits or colours, and the graph keeps its own.
    if (b.hasTrailer) {
        g.SetMinMaxPredel(b.predel, b.peregruz, b.indikator);
        g.SetColorGraph(plat::COLORREF(b.color), plat::COLORREF(b.colorPeregruz), plat::COLORREF(b.colorIndikator));
    }
}

void CMeasureDialog::LoadText(const std::string& path)
{
    const std::optional<std::string> bytes = LoadCharacteristicBytes(path);
    if (!bytes) {
        halvorsk::WorkWithFileError(plat::FileError::fileNotFound, 0);
        return;
    }
    const std::optional<CharacteristicText> t = ParseCharacteristicText(*bytes, GraphKey(Setup()));
    if (!t) {
        plat::AfxMessageBox("Это файл (" + path + ") не с характеристикой", plat::MB_OK);
        return;
    }
    // Nothing is cleared until the text has been parsed, so a file of another kind leaves the
    // graphs intact.
    BeginTextLoad();
    graph::CGraphWnd& g = *m_graphs.at(0);
    for (const auto& [x, y] : t->points)
        AddPointToColl(x, y, 0);
    // The flag tells a maximum from a minimum. They are set after the points, and when a bound is
    // repeated the last one stands.
    for (const auto& [maximum, x] : t->xBounds)
        maximum ? g.SetMaxX(x) : g.SetMinX(x);
    TakeText(*t);
    UpdateData(plat::FALSE);
    InitializeAfterLoad();
}

void CMeasureDialog::BeginTextLoad()
{
    for (graph::CGraphWnd* g : m_graphs)
        g->ClearColl();
}

void CMeasureDialog::TakeText(const CharacteristicText& t)
{
    // A missing attenuation entry switches it off, unlike the three values below, which keep the
    // dialog's present numbers when the file has none.
    m_bAttenuation = t.zatuch.value_or(0);
    m_dR1 = t.r1.value_or(m_dR1);
    m_dR2 = t.r2.value_or(m_dR2);
    m_dLevel = t.ugen.value_or(m_dLevel);
    graph::CGraphWnd& g = *m_graphs.at(0);
    g.SetMinMaxPredel(t.predel, t.peregruz, t.indikator);
    g.SetColorGraph(plat::COLORREF(t.color), plat::COLORREF(t.colorPeregruz), plat::COLORREF(t.colorIndikator));
}

}  // namespace measurement
