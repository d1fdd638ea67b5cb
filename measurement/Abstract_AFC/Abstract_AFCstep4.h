// The frequency response measurement dialog (template 1005, "Измерение АЧХ"): the wizard's last
// state, where the sweep runs and the meter's reading is drawn against frequency on one graph,
// in volts, dBn or dBm or as the operating attenuation (current or resistance for the ammeter
// pairs), with five marker readouts, the 3 dB line and the scan mode; also the host's viewer
// of saved responses.
#pragma once

#include "Abstract_AFCSweep.h"
#include "GraphAFC.h"
#include "MeasureDialog.h"

namespace nimbrocal {

class CAbstract_AFCstep4 : public measurement::CMeasureDialog {
public:
    // `host`: the records and, with a parent, the frame the sweep drives.
    CAbstract_AFCstep4(QWidget* parent, std::optional<CPluginHost> host);
    ~CAbstract_AFCstep4() override;

    graph::CGraphAFC m_graph{graph::CGraphAFC::TypesOfFrequencyResponse()};
    QString m_strFMid;

    unsigned OnProcess() override;
    void OnStep(plat::WPARAM kind, const measurement::SweepPoint& point) override;
    // To the graph with the level, R1 and R2 as conversion parameters.
    void AddPointToColl(double x, double y);
    void AddPointToColl(double x, double y, int graph) override;
    void InitializeAfterLoad() override;
    void OffPribor();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnAfcSpecification() override;
    void OnZatuchOnOff();

protected:
    void BuildTemplate() override;
    void ClearGraphsForRun() override;
    void PrepareRun() override;
    void AfterRun() override;
    void OnGraph() override;
    void BeforeLoad() override;
    void TakeCharacteristic(const measurement::Characteristic& c) override;
    void TakeText(const measurement::CharacteristicText& text) override;
    void AfterLoadAttempt() override;

private:
    bool AmmeterPair() const { return m_nPair == 3 || m_nPair == 5; }
    // R1, R2 and their labels for the voltmeter pairs; the value view's text by pair.
    void ShowPairControls();
    // The value type of the pair and unit, which the value view returns to.
    void SetValueType();
    AFCSweepParameters SweepParameters() const;

    std::function<double(double)> m_drawnInRun;  // the value type fixed at Start
};

}  // namespace nimbrocal
