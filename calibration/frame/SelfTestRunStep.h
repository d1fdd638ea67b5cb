// The run step of a source-against-meter self-test (dialog 1302): the grid of cells coloured by
// their state (grey not measured, blue being measured, green within tolerance, red out of it),
// the display of the deviation in per cent or of the reading itself, "Старт"/"&Стоп", "Назад",
// "Протокол". Each timer tick measures one cell: the source set, a settling wait, a read; a
// reading out of tolerance is taken again, at most ten times. The plug-in gives its variant.
#pragma once

#include "CalibrationStep.h"
#include "PluginHost.h"
#include "Protocol.h"
#include "RunKit.h"
#include "SelfTestVariant.h"

#include <QColor>

#include <vector>

namespace calibframe {

enum SelfTestCellState { cellNotMeasured, cellMeasuring, cellPassed, cellFailed };

inline constexpr int IDC_SELFTEST_BACK = 1101;
inline constexpr int IDC_SELFTEST_START = 1102;
inline constexpr int IDC_FIRST_CELL = 1110;

class CSelfTestRunStep : public CCalibrationStep, public CProtocolOwner {
public:
    CSelfTestRunStep(const CPluginHost& host, const SelfTestVariant& variant, QWidget* parent = nullptr);

    int m_nShowMode = 0;  // 0 "в процентах", 1 "в абсолютных величинах"
    int m_nLevelIdx = 0;  // i of the cell being measured
    int m_nFreqIdx = 0;   // j

    bool IsCellValid(int i, int j) const;
    plat::BOOL UpdateCell(int i, int j);
    void UpdateAllCells();
    void OnStartStop();
    void OnShowProtocol();
    void OnTimer(plat::UINT_PTR id) override;
    plat::BOOL OnCmdMsg(plat::UINT nID, int nCode, void* pExtra) override;

    int CellState(int i, int j) const { return m_nCellState[Index(i, j)]; }
    double CellValue(int i, int j) const { return m_dValue[Index(i, j)]; }
    const CRunKit& Kit() const { return m_kit; }
    static QColor StateColour(int state);

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    size_t Index(int i, int j) const { return size_t(i * m_variant.columns + j); }
    int CellId(int i, int j) const { return IDC_FIRST_CELL + m_variant.cellStride * i + j; }
    double T() const;
    double Deviation(int i, int j, double reading) const;
    // Sends the commands with their values for the cell, waiting after each as it says.
    void Run(const std::vector<SelfTestCommand>& commands, int i, int j);
    int ValueOf(const SelfTestCommand& command, int i, int j) const;
    void Start();
    void Stop();
    void MeasureCell();
    // After a cell: the next i, or the next j (its commands), or the end of the run.
    void Advance();
    void Finish();

    const CPluginHost& m_host;
    const SelfTestVariant m_variant;
    CRunKit m_kit;
    std::vector<int> m_nCellState;
    std::vector<double> m_dValue;
};

}  // namespace calibframe
