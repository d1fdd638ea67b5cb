// The amplitude measurement dialog (template 1005): the wizard's last state, where the level
// sweep runs at the chosen frequency and the meter's readings are drawn against the generator
// level on one graph, in volts or dBn; also the host's viewer of saved characteristics.
#pragma once

#include "AmplitudeSettingsBlock.h"
#include "AmplitudeSweep.h"
#include "GraphAmpl.h"
#include "MeasureDialog.h"

namespace lumbrecht {

class CAmplitudestep4 : public measurement::CMeasureDialog {
public:
    // `host`: the records and, with a parent, the frame the sweep drives.
    CAmplitudestep4(QWidget* parent, std::optional<CPluginHost> host);
    ~CAmplitudestep4() override;

    CGraphAmpl m_graph;
    int m_nGraphType = 0;  // 0 volts, 1 dBn

    unsigned OnProcess() override;
    void OnStep(plat::WPARAM kind, const measurement::SweepPoint& point) override;
    void AddPointToColl(double x, double y, int graph) override;
    void OffPribor();
    // Static 1227 shows the level with its unit.
    void SetFreqOnScreen(double level);

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    void OnAfcSpecification() override;

protected:
    void BuildTemplate() override;
    void ClearGraphsForRun() override;
    void TakeRunParameters() override;
    measurement::SettingSlots BlockSlots() override;
    void FillText(measurement::CharacteristicText& text) override;
    void TakeText(const measurement::CharacteristicText& text) override;
    void AfterLoadAttempt() override;

private:
    bool InDBn() const;
    AmplitudeSweepParameters SweepParameters() const;
    void ShowLevelSet(const measurement::SweepPoint& point);

    // The settings block's members that only this dialog's files carry.
    AmplitudeSpares m_spares;
};

}  // namespace lumbrecht
