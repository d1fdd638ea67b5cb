// The run step of the generator level calibrations: a grid of up to 5 frequency columns × 5
// level rows of check boxes (1123 + 5c + r, row 0 at the bottom), "Старт"/"Стоп", and per tick
// one ticked point: the generator gets the point's frequency, the adjustment dialog its level
// times the coefficient, and "Готово" stores the coefficient in the host's record. A plug-in
// gives its grid (levels, labels, hidden cells), its start commands, the point's frequency and
// record, and the order of the visit (row by row or column by column).
#pragma once

#include "CalibrationStep.h"
#include "CoefficientSaver.h"
#include "DlgOutputAdjustment.h"
#include "GridFrame.h"
#include "PluginHost.h"
#include "RunKit.h"

#include <string>

namespace calibframe {

enum : int {
    IDC_GRID_FIRST = 1123,   // 1123 + 5c + r
    IDC_ROW_LABEL = 1150,    // 1150 + r
    IDC_INVERT = 1148,
    IDC_GRID_SAVE = 1171,
    IDC_GRID_BACK = 1101,
    IDC_GRID_START = 1102,
};

class CGeneratorCalibrationRun : public CCalibrationStep {
public:
    struct Form {
        plat::UINT message;   // UM_HFGEN or UM_LFGEN
        bool rowByRow;        // the visit: all columns of a row, then the next row; else by column
        int gridColumns;      // columns the grid lines divide the frame into
        bool asksOnOK;        // "Назад" and Enter ask about unsaved coefficients, as "Выход" does
    };

    CGeneratorCalibrationRun(plat::UINT templateId, const plat::DialogTemplate& layout, Form form,
                             const CPluginHost& host, CCoefficientSaver& saver, QWidget* parent = nullptr);

    int m_bPoint[25] = {};
    std::string m_strLevel[5];
    std::string m_strLimitName;
    double m_dLevel[5][5] = {};
    int m_nFreqIndex = 0;
    int m_nPoint = 0;

    void OnStartStop();
    // One point of the run (the tick's work).
    void RunPoint();
    void OnTimer(plat::UINT_PTR id) override;
    const CRunKit& Kit() const { return m_kit; }
    // Sends to the host frame as the plug-in's generator message; nothing without a frame.
    void SendMessageToFrame(plat::WPARAM wParam, plat::LPARAM lParam) const;

protected:
    // The top level, the levels, the labels, the caption and the cells shown and ticked.
    virtual void InitGrid() = 0;
    // What the generator gets at "Старт" before the timer.
    virtual void SendStartCommands() = 0;
    // Fills the adjustment dialog of cell (c, r), sends the point's frequency and gives the
    // point's coefficient in the host's record.
    virtual double& PreparePoint(int c, int r, CDlgOutputAdjustment& dialog) = 0;
    virtual AdjustmentVariant Adjustment() const = 0;

    const CPluginHost& Host() const { return m_host; }
    const halvorsk::tagSetup& Setup() const { return *m_host.App().m_pSetup; }
    static int CellId(int c, int r) { return IDC_GRID_FIRST + 5 * c + r; }
    // Shows or hides cell (c, r); a hidden cell is never ticked by the inversion.
    void ShowCell(int c, int r, bool show);

    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OnPointChanged();
    void OnInvertSelection();
    // The cell after the current one in the visit; false after the last.
    bool Advance();
    int CellIndex() const { return 5 * m_nFreqIndex + m_nPoint; }
    void EndRun();

    const plat::DialogTemplate& m_layout;
    Form m_form;
    const CPluginHost& m_host;
    CCoefficientSaver& m_saver;
    CRunKit m_kit;
    bool m_bShown[25];
};

}  // namespace calibframe
