// Check 138's page: the transmitter's output power in three steps, one per control circuit
// (УПР1, УПР2, УПР3). Each step first asks the user to start the transmitter on its circuit,
// lets a tick pass, then reads the HF multimeter's current and voltage into 75 Ом, P = U·I
// against the circuit's range, reading again up to ten times without a value; then it asks the
// user to undo the circuit. Cells: four per step, I (mA), U, P and the verdict.
#pragma once

#include "PageProv.h"

namespace wistrop {

class CPageProv82 : public CPageProv {
public:
    enum : int { IDD = 283 };
    static constexpr int kCells = 12;
    static constexpr int kSteps = 3;
    static constexpr int kRetries = 10;
    // The prompts: before step k 32871 + 2(k − 1), after it the next string.
    static constexpr unsigned kFirstPrompt = 32871;

    explicit CPageProv82(CHostConnection* host);

    int Step() const { return m_nStep; }

protected:
    void BuildTemplate() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // I and U of the step read; false when the run stopped meanwhile.
    bool ReadStep(double& current, double& voltage);
    void RecordStep(double current, double voltage);
    void EndStep();

    int m_nStep = 1;
    int m_nRetries = 0;
    bool m_bPromptPending = false;
};

}  // namespace wistrop
