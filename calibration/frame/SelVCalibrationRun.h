// The run dialog of the selective-voltmeter calibrations (dialog 1203): the grid of five
// calibration frequencies by five levels of one limit, the bands and the counts; a timer
// calibrates one chosen cell per tick (the cell's signal, then the band engine), and the end of
// the run switches the voltmeter off. Each calibration gives its options (starting by itself,
// saving and closing at the end, "Стоп всех калибровок", the elapsed time, the timer's period,
// the reduction of the grid by the limit, how the coefficients are saved, the layout of the
// panel) and the cell's signal source with what goes with it: the cells it cannot give, and
// the source switched on and off with the run.
#pragma once

#include "CalibrationStep.h"
#include "CoefficientSaver.h"
#include "PluginHost.h"
#include "RunKit.h"
#include "SelVBandEngine.h"
#include "SelVCell.h"

#include <string>

namespace calibframe {

enum : int {
    IDD_SELV_RUN = 1203,
    IDC_RUN_BACK = 1101,
    IDC_RUN_START = 1102,
    IDC_RUN_STOP_ALL = 1103,
    IDC_RUN_CELL = 1123,  // 1123 + 5 × row + column
    IDC_RUN_INVERT = 1148,
    IDC_RUN_GRID = 1149,
    IDC_RUN_LEVEL = 1151,  // 1151..1155
    IDC_RUN_REPEATS = 1161,
    IDC_RUN_STEPS = 1162,
    IDC_RUN_BAND = 1166,  // 1166..1169
    IDC_RUN_BAND_GROUP = 1170,
    IDC_RUN_ELAPSED = 1171,
    IDC_RUN_SAVE = 1172,
    IDC_RUN_FREQUENCY = 1186,  // 1186..1190
};

// Where the controls of the panel on the right stand (dialog units).
struct SelVRunLayout {
    int width = 346;       // of the dialog
    int panelWidth = 114;  // "Параметры калибровки"
    int bandsWidth = 102;  // "Полоса пропускания"
    int saveX = 289;       // "Сохранить"
    int helpX = 289;       // "Помощь"
};

struct SelVRunOptions {
    bool autoStart = true;      // the run starts as soon as the dialog is shown
    bool autoSave = true;       // a run that stops saves and ends the dialog through "Назад"
    bool stopAll = true;        // "Стоп всех калибровок"
    bool elapsedTime = true;
    plat::UINT periodMs = 100;  // the run timer
    bool reduceByLimit = true;  // on the wide-band model limits 3, 4 and 8 lose their upper columns
    SaveRules save;
    // A saver that outlives the dialog (the wizard's exit guard asks with it); none: the
    // dialog's own, by `save`.
    CCoefficientSaver* saver = nullptr;
    SelVRunLayout layout;
    CSelVBandEngine::Options engine;  // the run sets `running`
};

class CSelVCalibrationRun : public CCalibrationStep {
public:
    CSelVCalibrationRun(const CPluginHost& host, SelVRunOptions options, QWidget* parent = nullptr);

    std::string m_strLimitName;
    int m_nLimit = 0;
    int m_nBand = 1;
    int m_bStopAll = 0;
    int m_nMode = 1;  // 1 the selective reading, 2 the wide-band one
    int m_bPoint[25];
    std::string m_strLevel[5];
    int m_nRepeats = 5;
    int m_nSteps = 0;
    int m_bBandOn[4] = {1, 1, 1, 1};
    int m_nRow = 0, m_nCol = 0;
    double m_dLevel[5][5] = {};
    int m_bSingleFrequency = 0;
    int m_nSweepFirst = 10, m_nSweepLast = 10;
    int64_t m_nStartClock = 0;  // platform clock at the start

    void OnStartStop();
    void OnStopAll();
    void OnInvertSelection();
    void OnPointChanged();
    void SaveCoefficientsAuto();
    void OnTimer(plat::UINT_PTR id) override;
    // F(row), Hz.
    double RowFrequency(int row) const;
    bool CellHidden(int cell) const { return m_bHidden[cell] != 0; }
    const CRunKit& Kit() const { return m_kit; }
    CCoefficientSaver& Saver() { return m_saver; }

protected:
    enum class Signal {
        measure,  // the bands are measured
        skip,     // the cell goes without a measurement
        stopped,  // the run stopped meanwhile: the tick ends, the cell stays
        endRun,   // nothing measured, and the run ends in this tick
    };
    // The cell's signal, before its bands.
    virtual Signal SetUpSignal(const SelVCell& cell) = 0;
    // A chosen cell the signal source can give at Start; one it cannot is left out.
    virtual bool CellReachable(const SelVCell& cell) { return true; }
    // Stop, before the voltmeter goes off.
    virtual void OnRunStopped() {}
    // Start, once the voltmeter is on and the sweep is set.
    virtual void OnRunStarted() {}
    // The last cell done, once the voltmeter is off and before the stop.
    virtual void OnRunEnded() {}
    // After the grid's reduction by the model: the plug-in hides the cells its source cannot
    // give (HideCell).
    virtual void ReduceCells() {}

    const CPluginHost& Host() const { return m_host; }
    // The voltmeter on band 0 and the cell's frequency, before its signal is set.
    void TuneToCell(const SelVCell& cell);
    SelVCell Cell(int row, int col) const;
    // The cell's check box hidden, the cell left out of runs and inversions.
    void HideCell(int row, int col);

    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillLevels();
    void ReduceGrid();
    void HideRowsButOne();
    void Start();
    void Stop();
    void ShowElapsed();
    void RunTick();
    // The cell procedure; false when the run stopped while it worked.
    bool RunCell();
    void EndOfRun();
    void SendSelV(int code, int value) const;

    const CPluginHost& m_host;
    SelVRunOptions m_options;
    CCoefficientSaver m_ownSaver;
    CCoefficientSaver& m_saver;
    CRunKit m_kit;
    CSelVBandEngine m_engine;
    int m_bHidden[25] = {};
};

}  // namespace calibframe
