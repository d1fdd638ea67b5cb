// The shell of the measurement dialogs, the last state of a measurement wizard and the viewer
// of saved characteristics: the Start/Stop toggle with the controls usable only while idle,
// the HF averaging switched off for the run and restored after it, the refinement run, undo
// and the 3 dB line of each graph, the marker readouts, the progress, the view-only mode, and
// the worker that runs the plug-in's sweep. Each plug-in gives its layout and its graphs and
// implements the sweep, the point handling and its files.
#pragma once

#include "DialogM.h"
#include "FramePacer.h"
#include "MeasureSettings.h"
#include "PluginHost.h"
#include "SettingsBlock.h"
#include "SweepWorker.h"
#include "WizardStep.h"

#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace graph {
class CGraphKeptPoints;
class CGraphWnd;
}

namespace plat {
class CToolTipCtrl;
}

namespace measurement {

// The controls every measurement dialog has.
enum MeasureControl : int {
    IDC_START_STOP = 1228,
    IDC_LOAD_CHARACTER = 1242,
    IDC_SAVE_CHARACTER = 1243,
    IDC_REFINE = 1246,
    IDC_CURRENT_FREQ = 1227,
    IDC_PROGRESS = 1267,
    IDC_PROGRESS_GROUP = 1268,
    IDC_SCAN = 1266,
};

// The progress texts in each plug-in's strings: the title of a run of the ordinary, table and
// neighbourhood procedures, the auto procedure's titles of its three passes, and "(шаг %d из %d)".
enum : plat::UINT {
    IDS_PASS_FIRST = 1269,
    IDS_PASS_MEASURING = 1270,
    IDS_STEP_OF = 1272,
    IDS_PASS_LEFT = 1273,
    IDS_PASS_RIGHT = 1274,
};

// The progress bar and the undo button of the measurement templates.
QWidget* NewProgress(QWidget* parent);
QWidget* NewUndoButton(QWidget* parent);

// A graph's undo and 3 dB buttons (0: none).
struct GraphButtons {
    int graph;
    int undoId;
    int line3dBId;
};

// The entries of the two resistances and the check that switches the attenuation view, with
// its two captions.
struct PairControls {
    std::vector<int> resistances;
    int attenuationCheck;
    plat::UINT attenuationText;
    plat::UINT resistanceText;
};

// The dialog's characteristic files: the binary format, the extensions of each form (the
// first text extension is the one saved) and the file dialogs' texts.
struct CharacteristicFiles {
    CharacteristicFormat format;
    std::vector<std::string> binary;
    std::vector<std::string> text;
    const char* defaultExtension = "";
    const char* saveFilter = "";
    const char* loadFilter = "";
    bool textLimits = true;  // the text form carries the limit and colour lines
    const char* textPointFormat = "%10.3f";  // both numbers of a point line
    bool scalesApplied = true;  // a binary file's scales and ranges are given to its graphs
};

struct MeasureDialogLayout {
    std::vector<int> runLocked;         // disabled while a sweep runs, with the graphs
    std::vector<int> readouts;          // emptied at every start and stop
    std::vector<GraphButtons> graphButtons;
    std::vector<int> viewOnlyDisabled;  // besides the view-only caption
    plat::UINT idleGroupText = 0;       // the progress group's text between runs
    plat::UINT viewOnlyCaption = 0;
    bool savesMassFreq = true;          // the host does not average HF frequencies in a run
    bool refineStays = false;           // a refinement's range is swept again by every later Start
    const char* differencePrefix = "dF -> ";  // the markers' distance readout
    CharacteristicFiles files;
};

class CMeasureDialog : public halvorsk::CDialogM,
                       public CWizardStep,
                       public CMeasureSettings,
                       public CSettingsBlockMembers {
public:
    // `host` gives the records and, with a parent, the frame the sweep drives; without a parent
    // (the viewer) nothing is sent and readings are 0.0.
    CMeasureDialog(plat::UINT templateId, QWidget* parent, std::optional<CPluginHost> host,
                   MeasureDialogLayout layout);
    // A plug-in's dialog stops the worker in its own destructor, before its members go.
    ~CMeasureDialog() override;

    void GiveMembers(const CMeasureSettings& settings, int mode, int step) override;
    int RunModal() override { return int(DoModal()); }
    void TakeMembers(CMeasureSettings& settings, int& mode) const override;

    // The Start/Stop button.
    void OnStart();
    // The refinement run: the run parameters given, the graphs kept, the ordinary procedure.
    void StartRefinement(double start, double stop, double step, int range);

    // The sweep on the worker thread; the point records on the GUI thread.
    virtual unsigned OnProcess() = 0;
    virtual void OnStep(plat::WPARAM kind, const SweepPoint& point) = 0;
    // Buttons 1242 and 1243: the characteristic read from and written to a chosen file.
    virtual void OnLoadCharacter();
    virtual void OnSaveCharacter();
    // A loaded point to graph `graph` with the dialog's conversion parameters.
    virtual void AddPointToColl(double x, double y, int graph) = 0;
    virtual void OnAfcSpecification() {}
    // Called after a characteristic was loaded.
    virtual void InitializeAfterLoad() {}
    // Called after every load whose file dialog was confirmed, whatever was read.
    virtual void AfterLoadAttempt() {}
    // Called once a file to load was chosen, before it is opened.
    virtual void BeforeLoad() {}
    // Called after a binary file's settings and points were taken, before the controls are
    // loaded: what the plug-in's form carries besides them.
    virtual void TakeCharacteristic(const Characteristic&) {}

    // Static 1227 shows the frequency with its prefix.
    void SetFreqOnScreen(double f);
    void ClearReadouts();
    // The progress group's text; at the first point of a pass the bar is reset to its count.
    void ShowProgress(const QString& text, int index, int count);
    // The same with the procedure's title (by the point's pass in the auto procedure) followed
    // by "(шаг i из n)" for the point's index.
    void ShowStepProgress(const SweepPoint& point);
    void StepProgress();

    CSweepWorker& Worker() { return m_worker; }
    bool StopRequested() const { return m_worker.StopRequested(); }
    // The host's records, or nothing in a dialog built without a host.
    halvorsk::tagSetup* Setup() const;
    const std::optional<CPluginHost>& Host() const { return m_host; }

    std::atomic<int> m_bRunning{0};
    std::atomic<int> m_bRefine{0};
    double m_dRunStart = 0.0, m_dRunStop = 0.0, m_dRunStep = 0.0;
    int m_nRunProcedure = 0, m_nRunRange = 0;
    unsigned char m_b3dBFromMax = 1;
    unsigned char m_bViewOnly = 0;
    QString m_strFreq;
    QString m_strDF, m_strM1, m_strM2, m_strLevel;

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    // The close box, Esc and Enter stop a running sweep first.
    void OnCancel() override;
    void OnOK() override;

protected:
    // The graphs the shell clears, locks and redraws, in the plug-in's order.
    std::vector<graph::CGraphWnd*> m_graphs;

    // Unless refining: the graphs emptied to a 0..1 value range, the run parameters taken
    // from the settings.
    virtual void ClearGraphsForRun();
    virtual void TakeRunParameters();
    // The plug-in's own steps of a start, just before the worker starts, and of a stop, once
    // the worker has ended.
    virtual void PrepareRun() {}
    virtual void AfterRun() {}
    // The sweep's start and the wait for its end; by default the worker runs OnProcess for
    // the one run. A dialog whose worker outlives its runs hands the run over instead.
    virtual void StartSweep();
    virtual void StopSweep();
    // The reason a sweep cannot start (shown in a box), or empty.
    virtual QString CannotStart() const;
    // The marker readouts of graph 0 for UM_GRAPH_NOTIFY 1246.
    virtual void OnGraph();
    // The view-only caption and locks, then the file dialog; the plug-in's OnInitDialog ends
    // with it.
    void ApplyViewOnly();
    // With a pair that reads a current the resistance entries are hidden and the attenuation
    // check is named for the resistance view; with a voltmeter pair both are as built.
    void ShowControlsOfPair(const PairControls& controls, bool ammeter);
    void RedrawGraphs();
    // A graph made a child on the placeholder's rectangle, drawn as `drawingType` (SetTypeProw),
    // named, with its undo button (0: none).
    void PlaceGraph(graph::CGraphKeptPoints& graph, int drawingType, const char* name, int placeholder, int undoId);
    // The tooltips of a graph's buttons, with the strings of the same ids.
    void AddTips(int undoId, int redoId, int line3dBId, plat::UINT undoTip, plat::UINT redoTip, plat::UINT line3dBTip);
    // The settings block of the dialog's files; the refinement flag goes through it.
    virtual SettingSlots BlockSlots();
    // The members the text form carries beyond the first graph's points and ranges, both ways:
    // the value view ("Zatuch"), R1, R2 and the generator level ("Ugen"), and on reading the
    // first graph's limits and colours.
    virtual void FillText(CharacteristicText& text);
    virtual void TakeText(const CharacteristicText& text);
    // Before a text file's points: every graph emptied.
    virtual void BeginTextLoad();
    // A file's refinement flag; the run of a later start is the dialog's own.
    void TakeBlockRefineFlag()
    {
        m_bRefine = m_bRefineKept;
        m_bRunParametersGiven = false;
    }
    // The points of graph `index` as its block in a file holds them: the kept ones, in their
    // base unit, of a graph that keeps its points, else the drawn ones.
    virtual std::vector<std::pair<double, double>> FilePoints(int index);
    // The text form of the characteristic.
    virtual void SaveText(const std::string& path);
    // The text form: its points through AddPointToColl, then its "min X" and "max X" lines in
    // the file's order, then TakeText.
    void LoadText(const std::string& path);
    // A file of neither form chosen to load: the graphs are emptied.
    virtual void LoadOtherExtension();

private:
    void Begin();
    void End();
    void LockForRun(bool running);
    void DeliverPoints();
    bool OnGraphButton(int id);
    std::string Extension(const std::string& path) const;
    void SaveBinary(const std::string& path);
    void LoadBinary(const std::string& path);
    GraphBlock BlockOf(int index);
    QString ProgressTitle(int pass) const;
    void ApplyGraph(int index, const GraphBlock& block);

    std::optional<CPluginHost> m_host;
    MeasureDialogLayout m_layout;
    CSweepWorker m_worker;
    // The worker's records are shown at most once a frame of the screen.
    CFramePacer m_pointPacer{*this, [this] { DeliverPoints(); }};
    std::unique_ptr<plat::CToolTipCtrl> m_tips;
    // The refinement gave them (to every later start too where a refinement stays); a start
    // takes them otherwise.
    bool m_bRunParametersGiven = false;
};

// A marker readout: 20 blanks for an empty text (" "), else the prefix and the text in 13.
QString MarkerReadout(const char* prefix, const QString& text);

}  // namespace measurement
