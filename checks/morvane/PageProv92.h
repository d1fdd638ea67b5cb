// The start input block's pickup and drop-out voltages (check 139, dialog 175): the DC source's
// level rises until D1 changes (pass 1), then falls from 1.5 times that level until D1 changes
// back (pass 2); the LF multimeter's reading at each confirmed change is the result.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "LevelRamp.h"
#include "PointColours.h"

namespace morvane {

class CPageProv92 : public CFirstLinePage {
public:
    enum : int {
        IDD = 175,
        IDC_D1 = 1034,
        IDC_LEVEL = 1070,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 271,  // + tagSetup.m_bNewHF25
        IDS_HINT = 1065,  // "Ищем напряжение %s, В" with 1065 + pass
    };

    explicit CPageProv92(CHostConnection* host);

    std::string m_strLevel;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    CLevelRamp m_ramp;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    // The pass's voltage into its cell; the next pass becomes the current point.
    void Record(int point, double volts) override;
    void SetCurrentPoint(int point) override;

private:
    long LfCode() const;
    // The LF multimeter's reading and the inputs; false when a stop came meanwhile.
    bool Read();
    void StepLevel();

    CPointColours m_colours;
};

}  // namespace morvane
