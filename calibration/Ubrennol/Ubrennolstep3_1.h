// The run dialog of Ubrennol: the frame's selective-voltmeter run dialog that waits for
// "Старт", keeps its results for "Сохранить" (the host's file dialog) and paces its ticks by the
// measurement time. A cell's signal comes from the instrument's own HF generator (mode 0),
// switched on for the run, or from the operator, whom the reading output dialog tells what to
// apply (modes 1..3); the mode and the generator's reach reduce the grid.
#pragma once

#include "SelVCalibrationRun.h"

#include <string>

namespace ubrennol {

class CUbrennolstep3_1 : public calibframe::CSelVCalibrationRun {
public:
    // saver: the wizard's, which asks once more when the wizard ends with changes not saved.
    CUbrennolstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, QWidget* parent = nullptr);

    // "Сохранить" (1172), at any time, a run's too: the file the user picks in the host's dialog.
    void OnSaveCoefficients();

    // The reading output dialog's texts of a cell: the limit in its caption, the voltage and the
    // frequency to apply.
    static std::string LimitText(const calibframe::SelVCell& cell);
    static std::string FrequencyText(double frequency);

protected:
    Signal SetUpSignal(const calibframe::SelVCell& cell) override;
    void OnRunStarted() override;
    void OnRunStopped() override;
    void OnRunEnded() override;
    void ReduceCells() override;
    // Enter in an edit would end the wizard past the save question: only "Назад" ends it here.
    void OnOK() override;
    // 1172 saves through OnSaveCoefficients; the rest as the frame's dialog.
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

private:
    Signal FromOwnGenerator(const calibframe::SelVCell& cell);
    Signal FromOperator(const calibframe::SelVCell& cell);
    bool Running() const { return Kit().m_bRunning != 0; }
};

}  // namespace ubrennol
