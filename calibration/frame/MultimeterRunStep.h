// The run step of the multimeter calibrations against an external reference: the ranges of the
// chosen meter (and, where the meter calibrates direct signals, the signal kind), "Старт"/"Стоп",
// and per tick one point: the reading dialog asks the operator for the point's signal, and
// "Готово" stores the meter's raw reading as the point of the range's record element. What the
// LF and the HF multimeter do differently is data of the variant.
#pragma once

#include "CalibrationRunStep.h"
#include "DlgOutputForCalibration.h"
#include "PluginHost.h"
#include "RunKit.h"

#include <vector>

namespace halvorsk {
struct tagCALIBR;
}

namespace calibframe {

struct MultimeterRunVariant {
    plat::UINT templateId;
    const char* title;
    const plat::DialogTemplate* layout;
    int startId, backId, saveId;
    // Each meter's range group and its first check box (the others follow by id).
    int voltageGroupId, firstVoltageBox;
    int currentGroupId, firstCurrentBox;
    std::vector<double> voltageScales, currentScales;  // full scale of each row, V and A
    std::vector<int> voltageBoxes;                     // the voltage boxes' first state
    plat::UINT tipText;
    plat::DWORD tipStyle;
    plat::UINT meter;           // UM_LFMULT or UM_HFMULT
    int timeCode;               // the meter's element of tagSetup::m_nTizm
    int firstVoltageRange;      // the voltage range "Старт" sends
    // The signal kinds "~", "+", "-" at firstModeId + 0..2 in group modeGroupId; 0: alternating
    // only. "+" then reads with the polarity check, and "-" is for the current alone.
    int modeGroupId = 0, firstModeId = 0;
    // The current group and the mode group move into the voltage group's place for the ammeter.
    bool ammeterTakesVoltagePlace = false;
    // The range goes out before each point's dialog and again after each but the row's last;
    // otherwise once as a row begins.
    bool rangeAtEveryPoint = false;
    double settleSeconds = 0.0;  // after the read of "Готово", the thread's messages handled
    bool offAtEnd = false;       // a run that ends by itself sends CMD_OFF before the stop's own
    const char* frequencyText = "";  // the alternating signal's frequency the dialog asks for
    const OutputDialogVariant& (*output)() = nullptr;
    // The record element that receives the points of a row (mode 0 "~", 1 "+", 2 "-").
    halvorsk::tagCALIBR& (*element)(CHollcarnAppBase& app, bool ammeter, int mode, int row) = nullptr;
};

class CMultimeterRunStep : public CCalibrationRunStep {
public:
    CMultimeterRunStep(const MultimeterRunVariant& variant, const CPluginHost& host, CCoefficientSaver& saver,
                       int instrument, QWidget* parent = nullptr);

    int m_nInstrument;
    std::vector<int> m_bRangeU;
    int m_bRangeI[2] = {1, 1};
    int m_nSignalMode = 0;  // 0 "~", 1 "+", 2 "-"
    int m_nRow = 0;
    int m_nPoint = 0;
    int m_bPolarity = 0;
    std::vector<double> m_dNominal;  // row * 5 + point

    void OnStartStop();
    // One point of the run (the tick's work).
    void RunPoint();
    void OnTimer(plat::UINT_PTR id) override;
    const CRunKit& Kit() const { return m_kit; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    enum class PointResult { stored, again, skipped, cancelled };

    bool Ammeter() const { return m_nInstrument == 1; }
    bool HasModes() const { return m_variant.modeGroupId != 0; }
    int Rows() const;
    double FullScale(int row) const;
    bool IsRangeBox(int id) const;
    void AddTip();
    void ArrangeForMeter();
    void ComputeNominals();
    void SendStartCommands();
    void SendToMeter(int code, int value) const;
    void SendRange() const;
    // The dialog's result for the point; stores the reading on "Готово".
    PointResult AskPoint();
    void FillDialog(CDlgOutputForCalibration& dialog) const;
    // The raw reading after "Готово"; false when the meter gave none (or a reversed "+" voltage).
    bool TakeReading(double& value);
    double& ReadingField() const;
    // After the point: the next one, the next row or the end of the run.
    void Advance(bool rowFinished);
    void UpdateStartButton(int clickedId);

    const MultimeterRunVariant& m_variant;
    const CPluginHost& m_host;
    CRunKit m_kit;
};

}  // namespace calibframe
