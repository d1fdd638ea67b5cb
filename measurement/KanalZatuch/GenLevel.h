// The generator level dialog (template 1024) the generator run opens before its sweep: the
// start frequency and the level the HF generator sends already; "+10" raises the level by
// 10 dB up to 10 dBn and the generator follows at once.
#pragma once

#include "DialogM.h"

namespace measurement {
class CSweepWorker;
}

namespace ferrostek {

class CGenLevel : public halvorsk::CDialogM {
public:
    // `worker`: the run whose generator follows the level.
    CGenLevel(QWidget* parent, const measurement::CSweepWorker& worker);

    double m_dFreq = 0.0;   // Hz
    double m_dLevel = 0.0;  // dBn

    // The highest level "+10" reaches, dBn.
    static constexpr double kCeiling = 10.0;
    // The generator's words for a level in dBn: thousandths of the volts at its output.
    static plat::LPARAM LevelWord(double dBn);

    void OnPlusTen();

    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void BuildTemplate() override;

private:
    const measurement::CSweepWorker& m_worker;
};

}  // namespace ferrostek
